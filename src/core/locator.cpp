/*
 * Checks Maidenhead locators character by character, turns them into degrees and works out the
 * distance and bearing that a contact scores. Text has to pass valid_locator() first, since
 * loc2coord() computes a position from whatever it is given. Two such positions then go through
 * dist_and_dir(), whose result score_between() reduces to whole numbers. Apart from that,
 * loc2rel() and rel2loc() convert between squares and grid offsets.
 */
#include "core/locator.h"

#include "core/text.h"

#include <cmath>

namespace core {
namespace {

// Scores in existing logs were computed with these figures; better ones would move some by a kilometre.
constexpr long double pi = 3.1415926;
constexpr long double half_pi = 1.5707963;
constexpr long double km_per_degree = 111.2;

bool within(char character, char first, char last)
{
    return character >= first && character <= last;
}

/// Whether the text fits the right-hand end of a locator of the supported area.
bool fits_locator(std::string_view tail)
{
    constexpr std::string_view lowest = "HM00AA";
    constexpr std::string_view highest = "LQ99XX";
    // The text is lined up with the right-hand end of the limits: "1MM" has 3 characters missing,
    // so its '1' is held against '0' to '9'. More than six characters would make this unsigned
    // difference wrap; the callers pass six at most.
    const auto missing = lowest.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (!within(tail[i], lowest[missing + i], highest[missing + i]))
            return false;
    return true;
}

char character_at(std::string_view text, std::size_t index)
{
    return index < text.size() ? text[index] : '\0';
}

int floor_tenth(int value)
{
    // Division truncates towards zero, so negative values are shifted first: -1 becomes -10 / 10 =
    // -1, where plain division would give 0.
    return (value >= 0 ? value : value - 9) / 10;
}

} // namespace

bool valid_locator(std::string_view qthkenn)
{
    return qthkenn.size() == locator_length && fits_locator(upper(qthkenn));
}

bool loc_shape(std::string_view loc)
{
    return loc.size() == locator_length && all_letters(loc.substr(0, 2)) && all_digits(loc.substr(2, 2)) &&
           all_letters(loc.substr(4));
}

bool is_loc(std::string_view loc)
{
    return loc.size() >= 3 && loc.size() <= 5 ? fits_locator(loc) : valid_locator(loc);
}

std::string upcase_loc(std::string_view loc)
{
    return upper(loc);
}

std::string_view square_of(std::string_view loc)
{
    return loc.substr(0, 4);
}

bool valid_square(std::string_view name)
{
    // The lowest subsquare fills the name up to six characters, so that it is held against the
    // limits for field and square.
    return name.size() == 4 && fits_locator(std::string(name) + "AA");
}

position loc2coord(std::string_view qthkenn)
{
    const auto letter = [&](std::size_t i) {
        return static_cast<std::uint8_t>((character_at(qthkenn, i) & 0xDF) - 'A');
    };
    const auto digit = [&](std::size_t i) {
        return static_cast<std::uint8_t>(character_at(qthkenn, i) - '0');
    };
    // JO31MM gives 180 - 180 + 6 + 12 / 12.0 = 7 degrees east and 140 - 90 + 1 + 12 / 24.0 = 51.5
    // degrees north.
    return {letter(0) * 20 - 180 + digit(2) * 2 + letter(4) / 12.0,
            letter(1) * 10 - 90 + digit(3) + letter(5) / 24.0};
}

double gsin(double winkel)
{
    return std::sin(static_cast<double>(winkel * pi / 180));
}

double gcos(double winkel)
{
    return std::cos(static_cast<double>(winkel * pi / 180));
}

double arcgcos(double cosinus)
{
    // Rounding can carry a cosine slightly past 1 or -1. Both ends are settled here because the
    // sine below, a divisor, would be 0 or the root of a negative number.
    if (cosinus >= 1)
        return 0;
    if (cosinus <= -1)
        return 180;
    const auto sinus = std::sqrt(static_cast<double>(1 - static_cast<long double>(cosinus) * cosinus));
    const auto radians = static_cast<double>(half_pi - std::atan(cosinus / sinus));
    return static_cast<double>(radians * 180.0L / pi);
}

course dist_and_dir(position from, position to)
{
    if (from == to)
        return {3, no_direction};

    const long double sin_from = gsin(from.north);
    const long double cos_from = gcos(from.north);
    const double eastwards = to.east - from.east;
    const double arc =
        arcgcos(static_cast<double>(sin_from * gsin(to.north) + cos_from * gcos(to.north) * gcos(eastwards)));
    // The divisor is 0 only for positions made from a damaged locator.
    const long double divisor = cos_from * gsin(arc);
    const double angle =
        divisor == 0 ? 0 : arcgcos(static_cast<double>((gsin(to.north) - sin_from * gcos(arc)) / divisor));
    // The arc cosine covers only 0 to 180 degrees, so the sign of the eastward difference picks
    // the side: 80 degrees to a station in the west becomes 280. The result never exceeds 360 and
    // so can't be mistaken for no_direction.
    return {static_cast<double>(km_per_degree * arc), gsin(eastwards) >= 0 ? angle : 360 - angle};
}

score score_between(position own, position other)
{
    const auto [dist, dir] = dist_and_dir(own, other);
    return {static_cast<std::uint16_t>(std::lround(dist)), static_cast<std::uint16_t>(dir)};
}

square_offset loc2rel(std::string_view loc)
{
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(character_at(loc, i)); };
    return {10 * (at(0) - 'J') + (at(2) - '0'), 10 * ('O' - at(1)) - (at(3) - '0')};
}

std::string rel2loc(square_offset offset)
{
    const int east = floor_tenth(offset.x);
    const int north = floor_tenth(-offset.y);
    return {static_cast<char>('J' + east), static_cast<char>('O' + north),
            static_cast<char>('0' + offset.x - 10 * east), static_cast<char>('0' - offset.y - 10 * north)};
}

} // namespace core
