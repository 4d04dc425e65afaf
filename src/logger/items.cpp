#include "logger/items.h"

#include "core/callsign.h"
#include "core/contest_day.h"
#include "core/text.h"

#include <algorithm>

namespace logger {
namespace {

using core::all_digits;

constexpr std::size_t longest_serial_number = 4;
constexpr std::size_t longest_suffix = 4;
constexpr std::size_t longest_prefix_part = 5;
constexpr std::size_t longest_prefix_item = 19;

/// The time that the item spells, possible or not.
std::optional<time_of_day> spelled_time(std::string_view item)
{
    const auto colon = item.find(':');
    const bool bare = colon == std::string_view::npos;
    if (bare && item.size() != 4)
        return std::nullopt;
    const auto hour = item.substr(0, bare ? 2 : colon);
    const auto min = item.substr(bare ? 2 : colon + 1);
    if (hour.size() > 2 || min.size() > 2 || !all_digits(hour) || !all_digits(min))
        return std::nullopt;
    return time_of_day{core::to_number(hour), core::to_number(min)};
}

bool has_aurora_shape(std::string_view item)
{
    return all_digits(item.substr(0, 2)) &&
           (item.size() == 2 || (item[2] == 'A' && all_digits(item.substr(3))));
}

} // namespace

std::string_view get_next_item(std::string_view& rest)
{
    rest.remove_prefix(std::min(rest.find_first_not_of(item_separators), rest.size()));
    const auto item = rest.substr(0, rest.find_first_of(item_separators));
    rest.remove_prefix(item.size());
    return item;
}

bool valid_time(std::string_view item)
{
    return core::contains(item, ":") ? spelled_time(item).has_value() : parse_time(item).has_value();
}

std::optional<time_of_day> parse_time(std::string_view item)
{
    const auto time = spelled_time(item);
    return time && core::valid_time_of_day(time->hour, time->min) ? time : std::nullopt;
}

bool valid_rst(std::string_view item, mode qso_mode)
{
    const auto length = traits_of(qso_mode).report_length;
    const auto shortest = qso_mode == mode::aurora ? length - 1 : length;
    if (item.size() < shortest || item.size() > length + longest_serial_number || item.front() > '5')
        return false;
    if (qso_mode == mode::aurora)
        return has_aurora_shape(item);
    return all_digits(item.substr(0, item.size() - (item.ends_with('S') ? 1 : 0)));
}

report parse_rst(std::string_view item, mode qso_mode)
{
    const auto length = traits_of(qso_mode).report_length;
    std::string rst(item.substr(0, length));
    if (rst.size() < length)
        rst += 'A';
    // A tone of 0 is how an SSB report is typed in CW mode.
    if (rst.size() == 3 && rst.back() == '0')
        rst.pop_back();

    if (item.size() <= length)
        return {false, core::format("%3s", rst.c_str())};
    const int number = core::to_number(item.substr(length));
    return {true, core::format(number < 1000 ? "%3s %03u" : "%3s%4u", rst.c_str(), number)};
}

bool valid_pattern(std::string_view item)
{
    return item.starts_with('?');
}

bool valid_suffix(std::string_view item)
{
    if (item.empty() || item.back() == '/' || core::is_digit(item.back()) || item.substr(1).starts_with('/'))
        return false;
    const auto [letters, addition] = split_at_slash(item);
    return letters.size() <= longest_suffix && core::all_letters(letters) &&
           addition.size() <= core::longest_addition;
}

bool valid_prefix(std::string_view item)
{
    if (item.ends_with('/'))
        return true;
    const auto part = core::contains(item, "/") ? split_at_slash(item).behind : item;
    return item.size() <= longest_prefix_item && part.size() <= longest_prefix_part &&
           std::ranges::any_of(part, core::is_letter) && core::is_digit(part.back());
}

slashed split_at_slash(std::string_view item)
{
    const auto before = item.substr(0, item.find('/'));
    return {before, item.substr(std::min(before.size() + 1, item.size()))};
}

} // namespace logger
