/*
 * Applies typed times, reports and mode changes to the QSO being entered and repaints the fields
 * concerned. `fixtime` ranks the sources of the time: a typed one replaces any other, and one
 * taken with a report gives way to a newer report or a typed time.
 */
#include "logger/report_items.h"

#include "logger/items.h"
#include "logger/logging_screen.h"
#include "logger/qso_fields.h"
#include "platform/clock.h"

namespace logger {
namespace {

void fix_time(entry_state& entry, time_of_day time, time_source source)
{
    entry.actual_qso.hour = static_cast<std::uint16_t>(time.hour);
    entry.actual_qso.min = static_cast<std::uint16_t>(time.min);
    // show_time() shows the stored time only once the source is set, so this comes before it.
    entry.fixtime = source;
    show_time(entry);
}

} // namespace

void do_time(entry_state& entry, std::string_view item)
{
    if (const auto time = parse_time(item))
        fix_time(entry, *time, time_source::typed);
}

void do_rst(entry_state& entry, std::string_view item)
{
    const auto [received, text] = parse_rst(item, entry.qso_mode);
    if (received)
        entry.actual_qso.rst_RX = text;
    else
        entry.actual_qso.rst_TX = text;
    show_reports(entry.actual_qso);

    // A sent report leaves the time alone; a second received one takes it from the clock again.
    if (received && entry.fixtime != time_source::typed) {
        const auto clock = platform::now();
        fix_time(entry, {clock.hour, clock.minute}, time_source::fixed_by_report);
    }
}

void next_mode(entry_state& entry)
{
    entry.qso_mode = traits_of(entry.qso_mode).next;
    // Replaces a sent report that was already typed; the received one is kept.
    entry.actual_qso.rst_TX = traits_of(entry.qso_mode).default_report;
    show_mode(entry.qso_mode);
    show_reports(entry.actual_qso);
}

} // namespace logger
