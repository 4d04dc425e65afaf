#include "logger/bands.h"

#include "core/contest_file.h"
#include "core/text.h"
#include "core/totals.h"
#include "dialogs/loading.h"
#include "logger/logging_screen.h"
#include "services/boxes.h"

namespace logger {

using namespace services;

namespace {

/// Says why the band's header is left as it was, unless that has been said before.
void header_error_box(workspace& work, std::size_t band, core::change_result result)
{
    auto& shown = work.band_states[band].header_failure_shown;
    if (result == core::change_result::ok || shown)
        return;
    dialogs::change_error_box(work.contest.bands[band].fname, result);
    shown = true;
}

} // namespace

bool read_qsos(workspace& work, std::size_t band)
{
    auto& def = work.contest.bands[band];
    auto& log = def.log;
    log.kill_all_qso();
    const auto info = core::read_records(
        def.fname, [&](const core::qso& contact) { log.add_qso(contact); },
        dialogs::reading_window(def.band).callback());
    if (info.result != core::read_result::ok)
        return false;
    auto& left = work.band_states[band].header_left;
    left = info.h;

    // A file that has changed since the band was counted is counted again, and so is one whose header a crash
    // has left behind its records: both as the start would count them.
    if (info.h != log.h || !core::header_matches_qsos(log)) {
        log.h = info.h;
        core::start_count count(log);
        for (const auto& contact : log.qsos)
            count.take(contact);
        core::total_as_at_start(log, count.counts());
        // A file that holds more than a header can count is never written, as the start has said.
        if (!info.too_many_qsos && log.h != info.h) {
            const auto result = core::store_header(def.fname, log.h);
            if (result == core::change_result::ok)
                left = log.h;
            header_error_box(work, band, result);
        }
    }
    return true;
}

void check_headers(workspace& work)
{
    for (std::size_t band = 0; band < work.contest.bands.size(); ++band) {
        auto& def = work.contest.bands[band];
        if (def.found && !core::header_matches_squares(def.log)) {
            read_qsos(work, band);
            disable_band(def);
        }
    }
}

void enable_band(workspace& work, std::size_t band)
{
    work.actual_def = band;
    read_qsos(work, band);
    auto& ownloc = work.log().h.ownloc;
    ownloc = core::upcase_loc(ownloc);
    repaint(work);
    if (!core::valid_locator(ownloc))
        ok_box("Warning",
               core::format("Own locator \"%s\" is invalid, distances will be wrong!", ownloc.c_str()));
}

void disable_band(core::definition& def)
{
    def.log.kill_all_qso();
}

bool may_change_band(const workspace& work, bool listing)
{
    // The list shows the bands that could not be read too, so that choosing one says why; the steps pass them
    // by, so that they reach every band that can be logged on.
    if ((listing ? work.contest.bands.size() : work.contest.valid()) < 2)
        return false;
    const bool unsaved = work.entry().valid_qso();
    if (unsaved)
        ok_box("Warning", "The actual QSO has not been saved!");
    return !unsaved;
}

void change_band(workspace& work, std::optional<std::size_t> band)
{
    if (!band || band == work.actual_def)
        return;
    // The start's reader judges the file, so a band is logged on only if a start would log on it too. The
    // active one stays, with its QSOs and its half-typed line.
    auto& def = work.contest.bands[*band];
    if (const auto result = core::read_contest_info(def.fname).result; result != core::read_result::ok) {
        dialogs::contest_file_box(def.fname, result);
        return;
    }
    // One that could not be read at the start, but can now, is counted as the start would have counted it.
    if (!def.found) {
        bool told_of_table = false;
        work.band_states[*band].header_failure_shown = dialogs::count_definition(def, told_of_table);
        if (!def.found)
            return;
    }
    disable_band(work.band());
    enable_band(work, *band);
}

std::size_t neighbour_band(const workspace& work, bool upwards)
{
    const auto& bands = work.contest.bands;
    auto index = work.actual_def;
    do
        index = (index + (upwards ? bands.size() - 1 : 1)) % bands.size();
    while (!bands[index].found);
    return index;
}

} // namespace logger
