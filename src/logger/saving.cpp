#include "logger/saving.h"

#include "core/log_format.h"
#include "core/text.h"
#include "logger/bands.h"
#include "logger/logging_screen.h"
#include "logger/qso_fields.h"
#include "logger/qso_list.h"
#include "logger/totals.h"
#include "services/boxes.h"

namespace logger {

using namespace services;

namespace {

/// The list tells where the next record goes and what is a dupe, so a band whose file could not be read when
/// it was chosen must be read now.
bool has_all_qsos(core::definition& def)
{
    return def.log.qsos.size() == def.log.h.qso_cnt || read_qsos(def);
}

bool log_qso(core::definition& def, core::qso contact)
{
    auto& log = def.log;
    contact.nr = static_cast<std::uint16_t>(log.h.qso_cnt + 1);
    if (log.find_qso(contact.barecall) != nullptr)
        contact.points = 0;
    if (!core::store_qso(def.fname, header_with(log, contact), log.qsos.size(), contact))
        return false;
    append_qso(log, contact);
    return true;
}

} // namespace

bool save_akt_qso(workspace& work)
{
    const auto& entry = work.entry();
    auto& def = work.band();
    if (!entry.valid_qso())
        return false;
    const bool readable = has_all_qsos(def);
    if (def.log.h.qso_cnt == core::max_qsos) {
        ok_box("Error", core::format("The band is full: it holds %zu QSOs!", core::max_qsos));
        return false;
    }
    if (!readable || !log_qso(def, entry.actual_qso)) {
        write_error_box(work.cntname());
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
