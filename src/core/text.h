#pragma once

// Texts are code page 437, one byte to a character, so that widths count cells.

#include "platform/encoding.h"

#include <cstdarg>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using platform::cp437;
using platform::upper;

/// printf into a text of any length. The format is a UTF-8 literal, so "│" may stand in it as it looks;
/// the arguments and the result are code page 437. Pass a path through cp437().
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat(const char* pattern, va_list values);

constexpr bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr bool is_letter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// Both hold for an empty text.
bool all_digits(std::string_view text);
bool all_letters(std::string_view text);

bool contains(std::string_view text, std::string_view part);

/// Only blanks are trimmed; a tab is an ordinary character.
std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);

/// The decimal number at the start of the text, behind blanks and a sign; 0 if there is none.
/// It wraps at 32 bits, so its low bits are right however long it is.
int to_number(std::string_view text);

/// "s" unless the count is 1; then the text given for that.
const char* plural(unsigned long count, const char* singular = "");

/// The number and the first of its units with which both fit the width, right-aligned in it. The units go
/// from the longest to the shortest, and the last is taken when none fits.
std::string with_unit(std::string_view number, std::initializer_list<std::string_view> units,
                      std::size_t width);

/// The number right-aligned in the width; if it is too wide, in thousands ("65k"), millions or milliards.
std::string in_width(std::uint64_t number, std::size_t width);

/// The text with CR LF for every LF, as files and printers get it.
std::string with_dos_line_ends(std::string_view text);

/// Ctrl-Z. To DOS, what follows it is not part of the text.
constexpr char end_of_text_file = '\x1A';

/// Reads the lines of a text file, ended by CR LF or LF. A NUL ends the text of its line.
class line_reader {
public:
    explicit line_reader(std::string_view file_contents);

    /// The next line without its end. It takes at most `limit` characters, the line end counting as one;
    /// what is left of a longer line comes next.
    std::optional<std::string_view> next(std::size_t limit = std::string_view::npos);

private:
    std::string_view rest_;
};

} // namespace core
