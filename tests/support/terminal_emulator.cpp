/*
 * Turns the bytes a program writes to its terminal into pages of cells that can be read back as
 * text, style and cursor. Bytes gather in unfinished_, and feed takes one character, control code
 * or escape sequence after another off its front through interpret. Printable characters land at
 * the cursor of the shown page, while control sequences move it, erase, or change the style and
 * modes. Each page has a cursor position of its own, but style, cursor shape and visibility are
 * common to both.
 */
#include "support/terminal_emulator.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace support {
namespace {

/// One that is left out is 0.
std::vector<int> numbers_in(std::string_view parameters)
{
    // There is at least one number, so front() and back() are valid: "" gives {0} and "1;;31"
    // gives {1, 0, 31}. Other characters, such as the '?' of "?25", are passed over.
    std::vector<int> numbers{0};
    for (const char character : parameters) {
        if (character == ';')
            numbers.push_back(0);
        else if (character >= '0' && character <= '9')
            numbers.back() = numbers.back() * 10 + (character - '0');
    }
    return numbers;
}

} // namespace

// blank_page() reads columns_ and rows_, so these must stay declared ahead of the pages.
terminal_emulator::terminal_emulator(int columns, int rows, bool has_alternate_screen)
    : columns_(columns), rows_(rows), normal_(blank_page()), alternate_(blank_page()),
      has_alternate_(has_alternate_screen)
{
}

terminal_emulator::page terminal_emulator::blank_page() const
{
    return {std::vector(rows_, std::vector<cell>(columns_))};
}

void terminal_emulator::resize(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    normal_ = alternate_ = blank_page();
}

void terminal_emulator::feed(std::string_view bytes)
{
    // A sequence split between two calls waits here for its rest: "\x1B[3" is kept until "1m"
    // completes it.
    unfinished_ += bytes;
    std::string_view rest = unfinished_;
    for (std::size_t used = 0; !rest.empty() && (used = interpret(rest)) > 0;)
        rest.remove_prefix(used);
    unfinished_.erase(0, unfinished_.size() - rest.size());
}

std::size_t terminal_emulator::interpret(std::string_view bytes)
{
    if (bytes.starts_with("\x1B[")) {
        const auto last = std::find_if(bytes.begin() + 2, bytes.end(), [](char byte) { return byte >= '@'; });
        if (last == bytes.end())
            return 0;
        control_sequence({bytes.begin() + 2, last}, *last);
        return last - bytes.begin() + 1;
    }

    const auto first = static_cast<std::uint8_t>(bytes.front());
    const std::size_t escape_length = bytes.starts_with("\x1B(") ? 3 : 2;
    // The leading one bits of a first byte give the length in UTF-8: 0xC3 has two, so two bytes,
    // while ASCII has none and counts as one. An Esc on its own waits for the byte that tells its
    // kind.
    const std::size_t length = first == '\x1B' ? escape_length : std::max(std::countl_one(first), 1);
    if (length > bytes.size())
        return 0;
    switch (first) {
    case '\a': ++bells_; break;
    case '\b': shown().x = std::max(shown().x - 1, 0); break;
    case '\t': shown().x = std::min(shown().x / 8 * 8 + 8, columns_ - 1); break;
    case '\n': line_feed(); break;
    case '\r': shown().x = 0; break;
    default:
        if (first >= ' ')
            put(bytes.substr(0, length));
    }
    return length;
}

void terminal_emulator::control_sequence(std::string_view parameters, char command)
{
    const auto numbers = numbers_in(parameters);
    if (command == 'H') {
        // Positions count from 1: "\x1B[3;10H" leads to y 2 and x 9. A bare "\x1B[H" gives 0,
        // which the clamp lifts to 1, the top left corner.
        shown().y = std::clamp(numbers.front(), 1, rows_) - 1;
        shown().x = std::clamp(numbers.back(), 1, columns_) - 1;
    } else if (command == 'J') {
        const bool whole = numbers.front() == 2;
        for (int y = whole ? 0 : shown().y; y < rows_; ++y)
            erase_line(y, !whole && y == shown().y ? shown().x : 0);
    } else if (command == 'm') {
        set_style(numbers);
    } else if (command == 'q') {
        cursor_shape_ = numbers.front();
    } else if (parameters == "?25") {
        cursor_visible_ = command == 'h';
    } else if (parameters == "?1049" && has_alternate_) {
        on_alternate_ = command == 'h';
        // Blanked on entering and on leaving. The normal page keeps its cells and cursor
        // meanwhile, so they are back when it is shown again.
        alternate_ = blank_page();
    }
}

void terminal_emulator::set_style(const std::vector<int>& numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        const int group = number / 10;
        if (number == 0) {
            look_ = {};
        } else if (group == 0) {
            look_.bold |= number == 1;
            look_.blink |= number == 5;
            look_.reverse |= number == 7;
        } else if (number == 38 || number == 48) {
            // In 38;5;208 the colour is the third number. This case must come before group == 3,
            // which 38 would also meet.
            i += 2;
            (group == 3 ? look_.foreground : look_.background) = numbers.at(i);
        } else if (group == 3 || group == 9) {
            look_.foreground = number % 10 + (group == 9 ? 8 : 0);
        } else if (group == 4 || group == 10) {
            look_.background = number % 10 + (group == 10 ? 8 : 0);
        }
    }
}

void terminal_emulator::erase_line(int y, int from_x)
{
    auto& line = shown().lines[y];
    std::fill(line.begin() + from_x, line.end(), cell{});
}

void terminal_emulator::put(std::string_view character)
{
    auto& screen = shown();
    // After the last column x rests at columns_, and only the next character wraps. So filling the
    // bottom row does not scroll the page yet.
    if (screen.x == columns_) {
        screen.x = 0;
        line_feed();
    }
    screen.lines[screen.y][screen.x++] = {std::string(character), look_};
}

void terminal_emulator::line_feed()
{
    auto& screen = shown();
    if (screen.y < rows_ - 1) {
        ++screen.y;
        return;
    }
    // Saved before the erase below, which destroys the top line. The alternate page leaves no
    // history.
    if (!on_alternate_)
        scrolled_off_ += row(0) + '\n';
    screen.lines.erase(screen.lines.begin());
    screen.lines.emplace_back(columns_);
}

std::string terminal_emulator::row(int y) const
{
    std::string text;
    for (const auto& each : shown().lines.at(y))
        text += each.character;
    // For a blank row the search gives npos, and npos + 1 is 0, so the whole text goes.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string terminal_emulator::text() const
{
    auto all = on_alternate_ ? "" : scrolled_off_;
    for (int y = 0; y < rows_; ++y)
        all += row(y) + '\n';
    return all;
}

std::pair<int, int> terminal_emulator::cursor() const
{
    return cursor_visible_ ? std::pair(shown().x, shown().y) : std::pair(-1, -1);
}

bool terminal_emulator::is_as_found() const
{
    return !on_alternate_ && cursor_visible_ && cursor_shape_ == 0 && look_ == style{};
}

} // namespace support
