/*
 * Turns a configuration file into lines of one normal form and looks keys up in them from the top.
 * The constructor skips empty lines and comments, strips blanks and quotes and raises the key to
 * upper case. get_str() finds the value, and the other getters convert what it returns or fall
 * back to the caller's default.
 */
#include "services/config.h"

#include "core/text.h"
#include "platform/files.h"

#include <algorithm>
#include <array>

namespace services {
namespace {

constexpr std::size_t longest_line = 255;

/// Drops the blanks outside quotes, and the quotes; two quotes in a row stand for one.
std::string unquoted(std::string_view line)
{
    // The line A = "x y" becomes A=x y. A doubled quote is tested first, inside quotes and
    // outside, and leaves `quoted` as it is. A quote that is not closed holds to the end of the
    // line.
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.substr(i, 2) == R"("")")
            result += line[i++];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (quoted || line[i] != ' ')
            result += line[i];
    }
    return result;
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

std::uint16_t hexadecimal(std::string_view text)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::uint16_t value = 0;
    // Expects upper case and stops at the first other character; no digits give 0. Of more than
    // four digits the last four count: 12345 gives 0x2345.
    for (const char digit : text.substr(0, text.find_first_not_of(digits)))
        value = static_cast<std::uint16_t>(value << 4 | digits.find(digit));
    return value;
}

/// An unknown name is black.
int color_named(std::string_view name)
{
    // The position is the colour's number, so the order must stay that of the enum in colors.h.
    constexpr std::array<std::string_view, 16> names{
        "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
        "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE"};
    const auto* const found = std::ranges::find(names, core::upper(name));
    return found != names.end() ? static_cast<int>(found - names.begin()) : 0;
}

} // namespace

config::config(std::string_view file_contents)
{
    core::line_reader lines(file_contents);
    while (const auto raw = lines.next(longest_line)) {
        const auto line = core::trim_left(*raw);
        if (line.empty() || line.starts_with(';'))
            continue;
        const auto text = unquoted(line);
        // A line without '=' is all key. It is kept, but get_str() can't match it, as it looks for
        // the '=' too.
        const auto key_length = std::min(text.find('='), text.size());
        cfg_line.push_back(core::upper(text.substr(0, key_length)) + text.substr(key_length));
    }
}

std::optional<std::string> config::get_str(std::string_view key) const
{
    // With the '=' included, a key does not match a longer one that begins with it.
    const auto start = core::upper(key) + '=';
    for (const auto& line : cfg_line)
        if (line.starts_with(start))
            return line.substr(start.size());
    return std::nullopt;
}

bool config::get_bool(std::string_view key, bool def) const
{
    const auto value = core::upper(get_str(key).value_or(""));
    if (is_one_of(value, {"0", "AUS", "OFF", "NO", "NEIN"}))
        return false;
    // The words for false have returned by now, so `def` decides only for a missing or unknown
    // value.
    return is_one_of(value, {"1", "AN", "ON", "YES", "JA"}) || def;
}

std::uint16_t config::get_int(std::string_view key, std::uint16_t def) const
{
    const auto text = get_str(key);
    if (!text)
        return def;
    if (core::all_digits(*text))
        return static_cast<std::uint16_t>(core::to_number(*text));
    const auto value = core::upper(*text);
    // The value is in upper case by now, so "0x1F" matches as well; it gives 31, as "$1F" does.
    for (const std::string_view mark : {"$", "0X"})
        if (value.starts_with(mark))
            return hexadecimal(value.substr(mark.size()));
    return def;
}

attribute config::get_color(std::string_view key, attribute def) const
{
    const auto value = get_str(key).value_or("");
    if (const auto number = static_cast<attribute>(core::to_number(value)); number != 0)
        return number;
    const auto comma = value.find(',');
    const int background = comma != std::string::npos ? color_named(value.substr(comma + 1)) : 0;
    // "YELLOW,BLUE" is 14 + 16 * 1 = 30, the same as the number 30. A result of 0 counts as not
    // set, so black on black can come only from `def`.
    const int named = color_named(value.substr(0, comma)) + 16 * background;
    return named != 0 ? static_cast<attribute>(named) : def;
}

void config::free_config()
{
    cfg_line = core::guarded_vector<std::string>();
}

std::optional<config> read_config(std::string_view name)
{
    const auto text = platform::read_file(name);
    return text ? std::optional<config>(*text) : std::nullopt;
}

} // namespace services
