#include "logger/corrections.h"

#include "core/totals.h"
#include "dialogs/loading.h"
#include "logger/logging_screen.h"
#include "logger/qso_dialog.h"
#include "services/boxes.h"

#include <utility>

namespace logger {

using namespace services;

namespace {

using core::qso;

constexpr core::score no_score{0, core::no_direction};

void set_score(qso& contact, core::score score)
{
    contact.points = score.points;
    contact.direction = score.direction;
}

/// A correction is refused for the same file that a saved QSO would be refused for.
bool may_correct(const workspace& work)
{
    const auto result = core::may_change_log(work.cntname(), work.log_left());
    dialogs::change_error_box(work.cntname(), result);
    return result == core::change_result::ok;
}

void adopt(workspace& work, core::band_log written)
{
    work.log() = std::move(written);
    work.header_left() = work.log().h;
    show_totals(work);
}

bool replace_qso(workspace& work, std::size_t index, const qso& changed)
{
    auto draft = work.log();
    const qso old = std::exchange(draft.qsos[index], changed);
    if (changed.call != old.call || changed.locator != old.locator || changed.points != old.points)
        core::recount(draft);
    if (!may_correct(work))
        return false;
    // The whole file: a power cut could tear a record changed in place, or part it from its totals unnoticed.
    if (const auto result = core::write_contest_file(work.cntname(), draft.h, draft.qsos);
        result != core::change_result::ok) {
        dialogs::change_error_box(work.cntname(), result);
        return false;
    }
    adopt(work, std::move(draft));
    return true;
}

void delete_newest(workspace& work)
{
    if (!may_correct(work))
        return;
    auto draft = work.log();
    draft.qsos.pop_back();
    core::recount(draft);
    if (dialogs::write_contest_file(work.cntname(), draft.h, draft.qsos, work.band().band))
        adopt(work, std::move(draft));
}

void invalidate(workspace& work, std::size_t index)
{
    auto contact = work.log().qsos[index];
    set_score(contact, no_score);
    replace_qso(work, index, contact);
}

bool revalidate(workspace& work, std::size_t index)
{
    auto contact = work.log().qsos[index];
    if (core::scores_elsewhere(work.log(), index, contact.barecall)) {
        ok_box("Warning", "This QSO is a dupe!");
        return false;
    }
    if (!core::valid_locator(contact.locator)) {
        ok_box("Error", "Invalid input");
        return false;
    }
    set_score(contact, work.score_of(contact.locator));
    return replace_qso(work, index, contact);
}

/// Scores the edited QSO anew. False if the operator shrinks from what its new callsign does to it.
bool rescore(const workspace& work, std::size_t index, qso& edited)
{
    const auto& log = work.log();
    const auto& old = log.qsos[index];
    const bool other_station = edited.barecall != old.barecall;
    const bool was_invalid = old.points == 0;

    if (other_station && log.find_qso(edited.barecall) != nullptr) {
        set_score(edited, no_score);
        return ok_abort_box("Warning", "Callsign has already been logged and will count 0 points!");
    }
    if (other_station && was_invalid) {
        set_score(edited, work.score_of(edited.locator));
        return ok_abort_box("Warning", "QSO now valid, will be counted!");
    }
    if (edited.locator != old.locator) {
        set_score(edited, work.score_of(edited.locator));
        if (was_invalid && core::scores_elsewhere(log, index, edited.barecall))
            edited.points = 0;
    }
    return true;
}

} // namespace

void change_qso(workspace& work, std::size_t index)
{
    auto edited = edit_qso(work.log().qsos[index], work.entry().qso_mode);
    if (edited && rescore(work, index, *edited))
        replace_qso(work, index, *edited);
}

bool toggle_or_delete_qso(workspace& work, std::size_t index)
{
    const auto& qsos = work.log().qsos;
    const bool newest = index + 1 == qsos.size();
    if (!newest && qsos[index].points == 0)
        return yes_no_box("Question", "Treat this QSO as valid again?") && revalidate(work, index);

    if (yes_no_box("Confirmation", "Treat QSO as invalid again?"))
        newest ? delete_newest(work) : invalidate(work, index);
    return false;
}

} // namespace logger
