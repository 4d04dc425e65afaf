/*
 * Asks for a month in a small form and hands it to the reorganisation as a number YYMM. An
 * unusable entry is replaced by its default, two years back from today, so the form never yields a
 * month outside 1 to 12.
 */
#include "core/text.h"
#include "platform/clock.h"
#include "services/form.h"
#include "stationdb/reorganisation.h"

namespace stationdb {

using namespace services;

namespace {

constexpr int years_kept = 2;

/// YYMM, or none if the operator cancels.
std::optional<std::uint16_t> ask_for_month()
{
    const auto window = make_win({20, 3, 60, 12}, menucol);
    dprint(30, 5, menucol, " Purging for date ");
    dprint(23, 7, menucol, "Delete record, if older than:");
    dfill({37, 8, 43, 8}, ' ', menuinvcol);
    dprint(40, 8, menucol, "/");

    const auto today = platform::now();
    const auto default_month = core::format("%02d", today.month);
    // The remainder keeps two digits across the century: 2001 gives 1999 and thus "99".
    const auto default_year = core::format("%02d", (today.year - years_kept) % 100);
    auto month = default_month;
    auto year = default_year;

    form dialog(form::stray_key::is_ignored);
    dialog.add_field({37, 8, 2, edit::digits}, month, [&](edit_result) {
        // A 0 or 13 falls back to the current month.
        if (const int number = core::to_number(month); number < 1 || number > 12)
            month = default_month;
    });
    // A lone 9 is more likely half of 95 than 2009, and would purge fourteen years too many.
    dialog.add_field({41, 8, 2, edit::digits}, year, [&](edit_result) {
        if (year.size() != 2 || !core::all_digits(year))
            year = default_year;
    });
    dialog.add_ok_button({25, 10, "OK"});
    dialog.add_abort_button({41, 10, "Abort"});
    if (!dialog.run())
        return std::nullopt;
    // May 2022 becomes 22 * 100 + 5 = 2205.
    return core::to_number(year) * 100 + core::to_number(month);
}

} // namespace

bool purge_date(const settings& setup)
{
    const auto lowdate = ask_for_month();
    if (lowdate)
        reorganisation(setup, *lowdate);
    // True means that a month was confirmed, not that the reorganisation succeeded.
    return lowdate.has_value();
}

} // namespace stationdb
