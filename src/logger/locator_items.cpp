/*
 * Turns typed locators into the position, points and direction of the current QSO. calc_loc()
 * completes and validates the item, take_locator() stores, scores and shows it, and
 * check_locator() compares it with the callsign's country. A new callsign goes through
 * fit_locator_to_call(), which may move a completed locator but leaves one of any other source as
 * it is. The locator, its score and its source belong together, and drop_locator() resets them at
 * once.
 */
#include "logger/locator_items.h"

#include "core/text.h"
#include "logger/locator_guess.h"
#include "logger/qso_fields.h"
#include "logger/qso_list.h"
#include "logger/signals.h"
#include "services/boxes.h"

namespace logger {
namespace {

bool distance_is_confirmed(const settings& config, const core::qso& contact)
{
    // A limit of 0 turns the question off. With 1000, a QSO of 999 points passes and one of 1000
    // is asked about.
    if (config.checkloc == 0 || contact.points < config.checkloc)
        return true;
    return services::yes_no_box("Confirmation", core::format("Distance >= %dkm! Locator %s correct?",
                                                             config.checkloc, contact.locator.c_str()));
}

void announce(const settings& config, void (*show)(bool), bool is_new)
{
    show(is_new);
    if (is_new)
        give_signal(config, signal::success);
}

void take_locator(workspace& work, std::string_view locator)
{
    auto& contact = work.entry().actual_qso;
    const auto score = work.score_of(locator);
    contact.locator = locator;
    contact.points = score.points;
    contact.direction = score.direction;
    show_locator(locator);
    show_locator_doubt(false);
    show_score(contact);
    // The QSO already holds the locator, so that it is on the screen during the question. A
    // refusal therefore has to undo it.
    if (!distance_is_confirmed(work.config, contact)) {
        drop_locator(work.entry());
        return;
    }

    // Equalling the record is not a new one.
    announce(work.config, show_new_ODX, contact.points > work.log().h.ODX);
    announce(work.config, show_new_square, work.actual_square() == nullptr);
    if (work.log().find_locator(locator) != nullptr)
        print_qso(work, locator);
}

/// The locator as it would be in the station's country. With `self_adjust` the QSO takes it, if it has moved.
std::string adjust_locator(workspace& work, std::string_view loc1, bool self_adjust)
{
    const auto& log = work.log();
    auto loc2 = move_into_country(log.h.ownloc, log.countries.country_of(work.entry().actual_qso.call), loc1);
    // An unchanged locator is not taken again, which would repeat the question and the signals.
    if (self_adjust && loc2 != loc1 && core::valid_locator(loc2))
        take_locator(work, loc2);
    return loc2;
}

void check_locator(const workspace& work)
{
    const auto& contact = work.entry().actual_qso;
    const bool doubtful = !contact.locator.empty() &&
                          core::check_call_and_locator(work.log().countries, contact.call, contact.locator) ==
                              core::plausibility::wrong_square;
    if (doubtful) {
        show_locator_doubt(true);
        warn(work.config, signal::alarm, "Mistake in locator", "The locator is likely to be wrong!");
    }
}

} // namespace

void calc_loc(workspace& work, std::string_view item, locator_source source)
{
    auto& entry = work.entry();
    const auto& previous = entry.actual_qso.locator;
    auto locator = complete_locator(work.log().h.ownloc, previous, item);
    // A whole locator comes back as it was given, while 62QM comes back longer and so counts as
    // completed.
    const bool completed = locator != item;
    // A tail that built on a previous locator keeps that beginning. Nothing is stored yet, so the
    // move only yields the text.
    if (completed && previous.empty())
        locator = adjust_locator(work, locator, /*self_adjust=*/false);
    if (!core::valid_locator(locator))
        return;

    // Set before take_locator(), because a refusal there resets the state to none, which must be
    // the last word.
    entry.locator_state = completed ? locator_source::completed : source;
    take_locator(work, locator);
    check_locator(work);
}

void fit_locator_to_call(workspace& work)
{
    const auto& entry = work.entry();
    // check_locator() only ever raises the doubt, so the old one is taken back first.
    show_locator_doubt(false);
    if (entry.locator_state == locator_source::completed)
        adjust_locator(work, entry.actual_qso.locator, /*self_adjust=*/true);
    check_locator(work);
}

void drop_locator(entry_state& entry)
{
    entry.actual_qso.locator = {};
    entry.actual_qso.points = entry.actual_qso.direction = 0;
    entry.locator_state = locator_source::none;
    erase_locator();
}

} // namespace logger
