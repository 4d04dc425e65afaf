/*
 * Runs a dialog as a ring of stops, each a function that takes the keys and returns how it was
 * left. run() visits one stop at a time and derives the next from that result, unless focus() or
 * stay() has set `chosen_` during the visit. Buttons carry a verdict, which makes Enter end the
 * dialog; at other stops Enter moves on.
 */
#include "services/form.h"

#include "platform/keyboard.h"
#include "services/egavga.h"

#include <utility>

namespace services {

using platform::key;

form::stop form::add_field(field place, std::string& text, std::function<void(edit_result)> when_left)
{
    // Without this flag input_string() would swallow Tab, and the operator could leave the field
    // only by Enter or Esc.
    place.mode |= edit::tab_leaves;
    show_field(place, menuinvcol, text);
    return add_stop([place, &text, check = std::move(when_left)] {
        const auto result = input_string(place, menuinvcol, text);
        if (check) {
            // The check runs after Esc as well, so it has to look at the result if it should not
            // complain then.
            check(result);
            show_field(place, menuinvcol, text);
        }
        return result;
    });
}

form::stop form::add_stop(std::function<edit_result()> visit)
{
    return add({std::move(visit), std::nullopt});
}

form::stop form::add_ok_button(button face)
{
    return add_button(face, true);
}

form::stop form::add_abort_button(button face)
{
    return add_button(face, false);
}

form::stop form::add_button(button face, bool verdict)
{
    face.paint(false);
    // Captures `this`, so the form must stay where it is; its copying is deleted.
    return add({[this, face] { return wait_on(face); }, verdict});
}

form::stop form::add(entry added)
{
    stops_.push_back(std::move(added));
    return stops_.size() - 1;
}

edit_result form::wait_on(button face) const
{
    hide_cursor();
    face.paint(true);
    std::optional<edit_result> result;
    while (!result) {
        switch (platform::read_key()) {
        case key::enter: result = edit_result::enter; break;
        case key::esc: result = edit_result::esc; break;
        case key::tab: result = edit_result::tab; break;
        case key::shift_tab: result = edit_result::shift_tab; break;
        default:
            // A stray key goes on in the direction of the last move, so it does not send someone
            // walking backwards forwards again.
            if (on_button_ == stray_key::moves_on)
                result = backwards_ ? edit_result::shift_tab : edit_result::tab;
        }
    }
    face.paint(false);
    return *result;
}

bool form::run()
{
    // Adding size - 1 steps back without going below 0: from stop 0 of 4, (0 + 3) % 4 is 3. At
    // least one stop must exist.
    for (current_ = 0;; current_ = (current_ + (backwards_ ? stops_.size() - 1 : 1)) % stops_.size()) {
        // The choice is used up here, so it overrides the ring only once.
        current_ = std::exchange(chosen_, std::nullopt).value_or(current_);
        // These refer into `stops_`, and `verdict` is read after the visit, so a visit must not
        // add stops.
        const auto& [visit, verdict] = stops_[current_];
        const auto result = visit();
        if (result == edit_result::esc || (result == edit_result::enter && verdict)) {
            hide_cursor();
            return result == edit_result::enter && *verdict;
        }
        backwards_ = result == edit_result::shift_tab;
    }
}

} // namespace services
