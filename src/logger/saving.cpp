#include "logger/saving.h"

#include "core/log_format.h"
#include "core/text.h"
#include "core/totals.h"
#include "dialogs/loading.h"
#include "logger/bands.h"
#include "logger/logging_screen.h"
#include "logger/qso_fields.h"
#include "logger/qso_list.h"
#include "services/boxes.h"

namespace logger {

using namespace services;

namespace {

/// The list tells where the next record goes and what is a dupe, so a band whose file could not be read when
/// it was chosen must be read now.
bool has_all_qsos(workspace& work)
{
    const auto& log = work.log();
    return log.qsos.size() == log.h.qso_cnt || read_qsos(work, work.actual_def);
}

core::change_result log_qso(workspace& work, core::qso contact)
{
    auto& log = work.log();
    contact.nr = static_cast<std::uint16_t>(log.h.qso_cnt + 1);
    if (log.find_qso(contact.barecall) != nullptr)
        contact.points = 0;
    const auto result =
        core::store_qso(work.cntname(), core::header_with(log, contact), contact, work.log_left());
    if (result == core::change_result::ok) {
        core::append_qso(log, contact);
        work.header_left() = log.h;
    }
    return result;
}

} // namespace

bool save_akt_qso(workspace& work)
{
    const auto& entry = work.entry();
    auto& def = work.band();
    if (!entry.valid_qso())
        return false;
    const bool readable = has_all_qsos(work);
    if (def.log.h.qso_cnt == core::max_qsos) {
        // Only the QSOs that a header can count are listed, so a band whose file holds more looks full.
        if (core::holds_too_many_qsos(def.fname))
            dialogs::change_error_box(def.fname, core::change_result::too_many_qsos);
        else
            ok_box("Error", core::format("The band is full: it holds %zu QSOs!", core::max_qsos));
        return false;
    }
    const auto result = readable ? log_qso(work, entry.actual_qso) : core::change_result::failed;
    if (result != core::change_result::ok) {
        dialogs::change_error_box(work.cntname(), result);
        return false;
    }

    work.input_mode = entry.fixtime == time_source::typed ? log_mode::post_time : log_mode::real_time;
    show_log_mode(work.input_mode, 32);
    show_totals(work);
    return true;
}

void kill_akt_qso(workspace& work)
{
    auto& entry = work.entry();
    entry = entry_state(entry.qso_mode);
    show_fields(entry);
    show_readiness(entry);
    print_qso(work, all_qsos);
}

} // namespace logger
