#pragma once

// Maidenhead locators such as JO31MM: field, square, subsquare. "qthkenn" (QTH-Kenner) is the locator.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

constexpr std::size_t locator_length = 6;

/// Degrees east and north.
struct position {
    double east;
    double north;

    bool operator==(const position&) const = default;
};

/// The great circle between two positions.
struct course {
    /// Kilometres.
    double dist;
    /// Degrees from north at the start.
    double dir;
};

/// The direction of a station in the own subsquare.
constexpr std::uint16_t no_direction = 361;

struct score {
    std::uint16_t points;
    std::uint16_t direction;

    bool operator==(const score&) const = default;
};

/// Squares east and south of JO00.
struct square_offset {
    int x;
    int y;

    bool operator==(const square_offset&) const = default;
};

/// Whether it is a locator of the fields H to L by M to Q, in any case.
bool valid_locator(std::string_view qthkenn);

/// Whether it looks like a locator anywhere on earth: two letters, two digits, two letters.
bool loc_shape(std::string_view loc);

/// Whether it is a valid locator, or the upper-case tail of one of at least three characters.
bool is_loc(std::string_view loc);

std::string upcase_loc(std::string_view loc);

/// The first four characters.
std::string_view square_of(std::string_view loc);

/// Whether it is the upper-case name of a square of the fields H to L by M to Q.
bool valid_square(std::string_view name);

/// South-west corner of the locator's subsquare. Only for a locator that passes valid_locator() does the
/// result mean anything.
position loc2coord(std::string_view qthkenn);

/// Trigonometry in degrees ("winkel": angle).
double gsin(double winkel);
double gcos(double winkel);
double arcgcos(double cosinus);

/// A position is 3 km from itself, in no direction.
course dist_and_dir(position from, position to);

/// What a QSO counts: the distance rounded to whole kilometres, the bearing without its fraction.
score score_between(position own, position other);

/// Takes the upper-case square from the first four characters.
square_offset loc2rel(std::string_view loc);
std::string rel2loc(square_offset offset);

} // namespace core
