/*
 * Draws modal boxes and blocks in a keyboard loop until they are answered. open_box() draws the
 * frame and both texts and returns the saved screen, which its callers hold in a local until the
 * answer is in. The two questions share ask(), and the error boxes are ok_box() with the shown
 * path set into a fixed sentence.
 */
#include "services/boxes.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/keyboard.h"
#include "services/window.h"

#include <algorithm>

namespace services {
namespace {

using platform::key;

constexpr int button_row = 10;

int middle()
{
    // `lastrow` serves as the highest column here: 79 gives 40.
    return (lastrow + 1) / 2;
}

saved_screen open_box(std::string_view title, std::string_view text)
{
    // The frame, its margins and the shadow need the rest.
    const auto room = static_cast<std::size_t>(std::max(lastrow - 9, 0));
    // Cut before anything is measured, so that the width and the centring below fit what is really
    // shown.
    title = title.substr(0, room);
    text = text.substr(0, room);

    // The longer text gets two columns on each side. With `lastrow` at 79 a text of 50 makes the
    // box 54 wide, from column 13 to 67.
    const int width = std::max(40, static_cast<int>(std::max(title.size(), text.size())) + 4);
    const int left = middle() - width / 2;
    auto window = make_win({left, 5, left + width, 12}, menucol);
    dprint(middle() - static_cast<int>(title.size()) / 2, 6, menucol, title);
    dprint(middle() - static_cast<int>(text.size()) / 2, 8, menucol, text);
    return window;
}

struct answer {
    std::string_view label;
    /// The upper-case letters that give it at once.
    std::string_view letters;

    bool is_given_by(key pressed) const
    {
        return letters.find(core::upper(platform::character_of(pressed))) != std::string_view::npos;
    }
};

// Yes is selected at first, so Enter alone agrees. Left and right pick a side and do not wrap
// round, while Tab and space swap. The letters of `no` are tried first and would win if both
// answers shared one.
bool ask(std::string_view title, std::string_view text, answer yes, answer no)
{
    const auto window = open_box(title, text);
    for (bool agreed = true;;) {
        button{middle() - 12, button_row, yes.label}.paint(agreed);
        button{middle() + 1, button_row, no.label}.paint(!agreed);

        const key pressed = platform::read_key();
        if (pressed == key::enter)
            return agreed;
        if (pressed == key::esc || no.is_given_by(pressed))
            return false;
        if (yes.is_given_by(pressed))
            return true;
        if (pressed == key::left || pressed == key::right)
            agreed = pressed == key::left;
        if (pressed == key::tab || pressed == key::space)
            agreed = !agreed;
    }
}

} // namespace

void ok_box(std::string_view title, std::string_view text)
{
    const auto window = open_box(title, text);
    button{middle() - 3, button_row, "OK"}.paint(true);
    // Other keys, Esc among them, are read and dropped.
    while (platform::read_key() != key::enter) {
    }
}

bool ok_abort_box(std::string_view title, std::string_view text)
{
    return ask(title, text, {"OK", "O"}, {"  Abort  ", "A"});
}

bool yes_no_box(std::string_view title, std::string_view text)
{
    return ask(title, text, {"Yes", y_means_yes ? "JY" : "J"}, {" No ", "N"});
}

void write_error_box(std::string_view path)
{
    ok_box("Error", core::format("%s cannot be written!", core::shown_path(path).c_str()));
}

void in_use_box(std::string_view path)
{
    ok_box("Error", core::format("%s is in use by another program!", core::shown_path(path).c_str()));
}

void read_error_box(std::string_view path)
{
    ok_box("Error", core::format("%s cannot be read!", core::shown_path(path).c_str()));
}

void damaged_file_box(std::string_view path)
{
    ok_box("Error", core::format("%s is damaged!", core::shown_path(path).c_str()));
}

} // namespace services
