/*
 * Edits one line of text in a field that may be narrower than the text. line_editor repeats a
 * cycle of drawing, reading a key and handling it until a key yields a result. The position in the
 * text is `spos_`, the scroll offset, plus `cpos_`, the cursor's column, and both move so that it
 * stays between 0 and the length. The caller's string is changed directly, so there is nothing to
 * undo on Esc.
 */
#include "services/line_editor.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/speaker.h"
#include "services/dvideo.h"
#include "services/egavga.h"

#include <algorithm>

namespace services {
namespace {

using platform::key;

constexpr char sharp_s = '\xE1';
constexpr std::string_view more_to_the_left = "\x11";
constexpr std::string_view more_to_the_right = "\x10";

void beep()
{
    platform::sound(100, 50);
}

/// What is typed goes into text files, where a control character would end the text, its line or the file,
/// or mean something to a printer.
bool is_storable(char character)
{
    // The cast matters where char is signed: 'ß' at 0xE1 would be negative there and fail the
    // test.
    return static_cast<unsigned char>(character) >= ' ';
}

class line_editor {
public:
    // Starts with the cursor behind the last character: 30 characters in a width of 20 give
    // `spos_` 10 and `cpos_` 20. The initialisers use `place_` and `text_`, so those must stay
    // declared before the two positions.
    line_editor(const field& place, attribute col, std::string& text)
        : place_(place), col_(col), text_(text), spos_(std::max(length() - place.width(), 0)),
          cpos_(length() - spos_), inserting_(has(edit::insert))
    {
    }

    edit_result run()
    {
        for (;;) {
            const auto result = handle(show_and_read_key());
            if (!result)
                continue;
            // After Enter or Esc the text is shown from its beginning, after Tab or Shift-Tab as
            // far as it was scrolled.
            const bool from_start = result == edit_result::enter || result == edit_result::esc;
            show_field(place_, col_, std::string_view(text_).substr(from_start ? 0 : spos_));
            return *result;
        }
    }

private:
    bool has(unsigned mode) const { return (place_.mode & mode) != 0; }
    int length() const { return static_cast<int>(text_.size()); }
    int position() const { return spos_ + cpos_; }

    key show_and_read_key() const
    {
        const int x = place_.x;
        const int y = place_.y;
        const int beyond = x + place_.width();
        // The cell right of the field holds the right arrow, and the cursor when `cpos_` equals
        // the width. It belongs to the caller's screen, and comes back when this goes out of scope
        // after the key is read.
        const auto under_arrow = dsave({beyond, y, beyond, y});

        // Swaps foreground and background, 0x1F to 0xF1, while the next character typed would
        // replace the whole text.
        const auto shown = untouched_ ? static_cast<attribute>(col_ << 4 | col_ >> 4) : col_;
        show_field(place_, col_, "");
        dprint(x, y, shown, std::string_view(text_).substr(spos_, place_.width()));
        if (spos_ > 0)
            dprint(x, y, shown, more_to_the_left);
        // Something is hidden on the right only if the text goes past the visible part: 10 + 20 <
        // 30 shows no arrow, 9 + 20 < 30 does.
        if (spos_ + place_.width() < length())
            dprint(beyond, y, shown, more_to_the_right);
        shape_cursor(inserting_);
        my_gotoxy(x + cpos_, y);
        return platform::read_key();
    }

    std::optional<edit_result> handle(key pressed)
    {
        switch (pressed) {
        case key::enter: return edit_result::enter;
        case key::esc: return edit_result::esc;
        case key::tab:
        case key::shift_tab:
            if (has(edit::tab_leaves))
                return pressed == key::tab ? edit_result::tab : edit_result::shift_tab;
            break;
        case key::left: step_left(0); break;
        case key::right: step_right(); break;
        case key::ins: inserting_ = !inserting_; break;
        // At the end of the text this erases nothing. erase() throws for a position beyond the
        // end, so the position must never exceed the length.
        case key::del: text_.erase(position(), 1); break;
        case key::backspace: rub_out(); break;
        default: return type(platform::character_of(pressed));
        }
        // Any key handled above keeps the old text for editing. type() returns by itself, because
        // it must still see the flag.
        untouched_ = false;
        return std::nullopt;
    }

    /// A scrolled text moves rather than the cursor once that is `margin` cells from the edge.
    void step_left(int margin)
    {
        if (cpos_ <= margin && spos_ > 0)
            --spos_;
        else if (cpos_ > 0)
            --cpos_;
    }

    void step_right()
    {
        // The column may reach the width itself, one cell past the field; from there on the text
        // scrolls.
        if (position() < length())
            ++(cpos_ < place_.width() ? cpos_ : spos_);
    }

    void rub_out()
    {
        if (position() == 0) {
            beep();
            return;
        }
        text_.erase(position() - 1, 1);
        // Moves back by one in either case. The margin of 3 scrolls early, so that some characters
        // before the cursor stay in view while rubbing out.
        step_left(3);
    }

    std::optional<edit_result> type(char character)
    {
        // The replacements come before the tests, so a '-' turned into '/' is still refused in a
        // field for digits.
        if (has(edit::slash) && (character == '-' || character == sharp_s))
            character = '/';
        if (has(edit::upper_case))
            character = core::upper(character);
        // A refused key leaves `untouched_` set, so the old text is neither cleared nor kept for
        // good by it.
        if (!is_storable(character) || (has(edit::digits) && !core::is_digit(character)))
            return std::nullopt;

        if (untouched_) {
            text_.clear();
            spos_ = cpos_ = 0;
            untouched_ = false;
        }
        // Overwriting inside the text does not lengthen it and works even when the field is full;
        // at the end a character is added in either mode.
        const bool grows = inserting_ || position() == length();
        if (!grows || length() < place_.maxlen) {
            text_.replace(position(), grows ? 0 : 1, 1, character);
            step_right();
        } else if (has(edit::leave_when_full)) {
            // The character that did not fit is dropped, and Tab is reported even if the field
            // lacks `tab_leaves`.
            return edit_result::tab;
        } else {
            beep();
        }
        return std::nullopt;
    }

    field place_;
    attribute col_;
    std::string& text_;
    /// The first character shown, and the cursor's column within the field.
    int spos_;
    int cpos_;
    bool inserting_;
    bool untouched_ = true;
};

} // namespace

edit_result input_string(const field& place, attribute col, std::string& text)
{
    return line_editor(place, col, text).run();
}

edit_result input_path(const field& place, attribute col, std::string& path)
{
    // Conversion to code page 437 can lose characters, so the directory is kept in its original
    // form too.
    const auto folder = platform::split_path(path).folder();
    const auto shown_folder = core::cp437(folder);
    auto text = core::cp437(path);
    const auto result = input_string(place, col, text);
    // If the edited text still begins with the directory as shown, the original takes its place;
    // otherwise the text is taken as typed. This happens after Esc as well.
    path = core::without_padding(text.starts_with(shown_folder) ? folder + text.substr(shown_folder.size())
                                                                : text);
    return result;
}

void show_field(const field& place, attribute col, std::string_view text)
{
    dfill({place.x, place.y, place.x + place.width() - 1, place.y}, ' ', col);
    // Cuts the text at the field's width, as dprint() itself stops only at the screen's edge.
    dprint(place.x, place.y, col, text.substr(0, place.width()));
}

} // namespace services
