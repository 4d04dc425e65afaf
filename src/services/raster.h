#pragma once

// The pixels of the canvas's shapes. Coordinates are whole numbers held in doubles, so that no sum overflows,
// and only what is on the screen is visited, so that no shape takes long.

#include "services/canvas.h"

namespace services::raster {

struct spot {
    double x;
    double y;
};

/// From one angle anticlockwise to the other, in degrees.
struct sector {
    int start = 0;
    int end = 360;

    bool is_full() const { return static_cast<double>(end) - start >= 360; }
};

void plot(spot at, std::uint8_t colour);
void line(spot from, spot to, line_style style, line_width width, std::uint8_t colour);
void arc(spot centre, double radius, sector angles, std::uint8_t colour);

void fill_rectangle(spot corner, spot opposite, std::uint8_t colour);
/// What an odd number of edges encloses is inside.
void fill_polygon(std::span<const point> corners, std::uint8_t colour);
void fill_sector(spot centre, double radius, sector angles, std::uint8_t colour);

/// Where the ray at that angle meets the circle.
spot on_circle(spot centre, double radius, int degrees);

} // namespace services::raster
