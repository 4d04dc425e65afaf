#pragma once

#include "core/locator.h"
#include "services/canvas.h"

#include <cstdint>
#include <optional>

namespace maps {

/// Map sources count in thousandths of a degree.
constexpr int units_per_degree = 1000;

/// Where the map lies on the earth and on the screen. Degrees of longitude and latitude are drawn alike.
/// Without a map all is zero, and every place is the top left pixel.
struct map_geometry {
    /// Pixels per thousandth of a degree.
    double scale = 0;
    /// The edges, in degrees east and north.
    double map_left = 0;
    double map_top = 0;
    /// The width and the height, in thousandths of a degree.
    std::uint16_t map_x = 0;
    std::uint16_t map_y = 0;

    /// Whether it is a piece of the earth that fits the screen.
    bool is_sound() const;

    double x_of(double east) const { return (east - map_left) * units_per_degree * scale; }
    double y_of(double north) const { return (map_top - north) * units_per_degree * scale; }
    services::point bottom_right() const;

    /// The south-west corner of the subsquare; none if the locator is not valid.
    std::optional<services::point> place(std::string_view loc) const;
};

} // namespace maps
