/*
 * Helpers for formatting, trimming, parsing and splitting texts of single-byte characters.
 * format() hands its arguments to vformat(), which converts the pattern to code page 437 before
 * printing. with_unit() and in_width() try ever shorter forms until one fits, then align it to the
 * right. line_reader keeps a view of the unread text and cuts a line from its front at each call.
 */
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace core {

std::string format(const char* pattern, ...)
{
    va_list values;
    va_start(values, pattern);
    auto text = vformat(pattern, values);
    va_end(values);
    return text;
}

// The compiler has checked the literal; changing its encoding leaves the conversions as they are.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string vformat(const char* pattern, va_list values)
{
    const auto dos_pattern = cp437(pattern);
    std::array<char, 256> buffer;
    va_list first_try;
    // Printing uses up a va_list, and a long text is printed twice, so the first try works on a
    // copy.
    va_copy(first_try, values);
    const int needed = std::vsnprintf(buffer.data(), buffer.size(), dos_pattern.c_str(), first_try);
    va_end(first_try);

    // A negative result reports a failed conversion and gives an empty text.
    const auto length = static_cast<std::size_t>(std::max(needed, 0));
    // At most 255 characters fit here, as the terminator takes the last place.
    if (length < buffer.size())
        return {buffer.data(), length};
    std::string text(length, '\0');
    // The size includes the terminator, which lands on the one the string has anyway.
    std::vsnprintf(text.data(), length + 1, dos_pattern.c_str(), values);
    return text;
}
#pragma GCC diagnostic pop

bool all_digits(std::string_view text)
{
    return std::ranges::all_of(text, is_digit);
}

bool all_letters(std::string_view text)
{
    return std::ranges::all_of(text, is_letter);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view trim_left(std::string_view text)
{
    // Nothing but blanks gives npos, which min() turns into the text's size, so the result is
    // empty.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trim_right(std::string_view text)
{
    // For a text of blanks, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int to_number(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // Unsigned, because overflow must wrap; in a signed int it would be undefined. "-12 km" gives
    // 12, then 0 - 12, which converts to -12.
    std::uint32_t value = 0;
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    return static_cast<int>(negative ? 0 - value : value);
}

const char* plural(unsigned long count, const char* singular)
{
    return count == 1 ? singular : "s";
}

namespace {

std::string right_aligned(const std::string& text, std::size_t width)
{
    // min() keeps the difference from wrapping; a text wider than the width is returned whole.
    return std::string(width - std::min(text.size(), width), ' ') + text;
}

} // namespace

std::string with_unit(std::string_view number, std::initializer_list<std::string_view> units,
                      std::size_t width)
{
    std::string text;
    for (const auto unit : units) {
        text = std::string(number).append(unit);
        if (text.size() <= width)
            break;
    }
    return right_aligned(text, width);
}

std::string in_width(std::uint64_t number, std::size_t width)
{
    constexpr std::pair<std::uint64_t, const char*> scales[] = {
        {1, ""}, {1'000, "k"}, {1'000'000, "M"}, {1'000'000'000, "G"}};
    std::string text;
    // Scales cut off and do not round: 65999 in a width of 3 fails as "65999" and becomes "65k".
    // If even "G" is too wide, that form is returned over the width.
    for (const auto& [scale, suffix] : scales) {
        text = std::to_string(number / scale) + suffix;
        if (text.size() <= width)
            break;
    }
    return right_aligned(text, width);
}

std::string with_dos_line_ends(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        result.append(text.substr(0, end)).append("\r\n");
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

// Holds a view only, so the file's contents must outlive the reader and the lines it returns.
line_reader::line_reader(std::string_view file_contents)
    : rest_(file_contents.substr(0, file_contents.find(end_of_text_file)))
{
}

std::optional<std::string_view> line_reader::next(std::size_t limit)
{
    if (rest_.empty())
        return std::nullopt;

    // One character beyond the limit, so that CR LF can count as one: with limit 4, "ABC" and its
    // CR LF are taken whole, five characters in all.
    const auto reach = rest_.substr(0, std::min(limit, rest_.size()) + 1);
    auto line = reach.substr(0, reach.find('\n'));
    auto taken = std::min(line.size() + 1, rest_.size());
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // No room for the line end, so it stays for the next call: with limit 4, "ABCD" comes first,
    // then an empty line.
    if (line.size() >= limit) {
        line = line.substr(0, limit);
        taken = limit;
    }
    rest_.remove_prefix(taken);
    // The cut comes after the whole line was taken, so what follows a NUL is skipped and does not
    // show up as the next line.
    return line.substr(0, line.find('\0'));
}

} // namespace core
