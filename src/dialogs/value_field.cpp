/*
 * Makes form stops that edit a value as text, through one function that renders it and another
 * that stores it.
 */
#include "dialogs/value_field.h"

#include "core/text.h"

namespace dialogs {

using namespace services;

void add_value_field(form& dialog, field place, std::function<std::string()> shown,
                     std::function<void(const std::string&)> store)
{
    place.mode |= edit::tab_leaves;
    const field block{place.x, place.y, place.maxlen + 1};
    show_field(block, menuinvcol, shown());
    // The stop runs long after this call has returned, so it owns copies of the places and both
    // functions.
    dialog.add_stop([place, block, text_of = std::move(shown), take = std::move(store)] {
        auto text = text_of();
        const auto result = input_string(place, menuinvcol, text);
        if (result != edit_result::esc)
            take(text);
        // The text is rendered afresh, so the field shows what `store` made of the typing, such as
        // a clamped angle.
        show_field(block, menuinvcol, text_of());
        return result;
    });
}

void add_number_field(form& dialog, int x, int y, std::uint16_t& value)
{
    add_value_field(
        dialog, {x, y, 4, number_entry}, [&value] { return std::to_string(value); },
        [&value](const std::string& text) { value = static_cast<std::uint16_t>(core::to_number(text)); });
}

} // namespace dialogs
