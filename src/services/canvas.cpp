/*
 * Draws into a pixel plane that initgraph() puts into the shared video state and restorecrtmode()
 * removes. The canvas itself holds only whether it is open, the pen and the fill colour. The
 * setters change these, and the drawing methods pass them on to the raster functions. Being open
 * moves along with the object, so that a single owner ends the graphics mode.
 */
#include "services/canvas.h"

#include "platform/font.h"
#include "platform/video.h"
#include "services/egavga.h"
#include "services/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace services {
namespace {

using platform::glyph_width;
using raster::spot;

constexpr int glyph_height = 8;

spot at(double x, double y)
{
    return {x, y};
}

std::uint8_t colour_number(int colour)
{
    return colour & 0x0F;
}

/// How far a text of that extent begins before its point.
template <class Justification>
int lead(Justification edge, int extent)
{
    // Relies on the enumerators counting 0, 1, 2 from the left or the top: an extent of 80 gives
    // 0, 40 or 80.
    return extent * static_cast<int>(edge) / 2;
}

/// `origin` is the top left pixel of the glyph as it is read.
void draw_glyph(spot origin, char character, text_direction direction, std::uint8_t colour)
{
    const auto rows = platform::glyph_8x8(static_cast<std::uint8_t>(character));
    for (int y = 0; y < glyph_height; ++y)
        for (int x = 0; x < glyph_width; ++x)
            if (platform::has_pixel(rows[y], x))
                raster::plot(direction == text_direction::horizontal ? at(origin.x + x, origin.y + y)
                                                                     : at(origin.x + y, origin.y - x),
                             colour);
}

} // namespace

canvas initgraph()
{
    if (!is_ega_or_vga())
        return canvas(false);
    // A fresh plane replaces one that is still there, so resize() fills every pixel with black.
    auto& plane = platform::video().graphics.emplace();
    plane.width = xmax + 1;
    plane.height = ymax + 1;
    plane.pixels.resize(static_cast<std::size_t>(plane.width) * plane.height, color::black);
    return canvas(true);
}

void restorecrtmode()
{
    platform::video().graphics.reset();
}

// Takes the open state from `other`, whose destructor would otherwise bring back the text while
// the new canvas is still in use.
canvas::canvas(canvas&& other) noexcept
    : open_(std::exchange(other.open_, false)), pen_(other.pen_), fill_colour_(other.fill_colour_)
{
}

graph_status canvas::graphresult() const
{
    return open_ ? graph_status::ok : graph_status::no_driver;
}

void canvas::closegraph()
{
    // The flag is cleared on the first call, so the destructor does nothing after an explicit
    // close and can't end a picture begun by a later initgraph().
    if (std::exchange(open_, false))
        restorecrtmode();
}

void canvas::setcolor(int colour)
{
    pen_.colour = colour_number(colour);
}

void canvas::setlinestyle(line_style style, line_width width)
{
    pen_.style = style;
    pen_.width = width;
}

void canvas::setfillstyle(fill_style style, int colour)
{
    // An empty fill ignores `colour` but still paints, so it covers what lies beneath.
    fill_colour_ = colour_number(style == fill_style::solid ? colour : color::black);
}

void canvas::settextstyle(text_direction direction)
{
    pen_.direction = direction;
}

void canvas::settextjustify(horizontal across, vertical down)
{
    pen_.across = across;
    pen_.down = down;
}

void canvas::stroke(double x1, double y1, double x2, double y2) const
{
    // Takes fractions because the rim points of a pie slice need not fall on whole pixels.
    raster::line({x1, y1}, {x2, y2}, pen_.style, pen_.width, pen_.colour);
}

void canvas::line(int x1, int y1, int x2, int y2) const
{
    stroke(x1, y1, x2, y2);
}

void canvas::moveto(int x, int y)
{
    pen_.position = {x, y};
}

void canvas::lineto(int x, int y)
{
    line(pen_.position.x, pen_.position.y, x, y);
    moveto(x, y);
}

void canvas::rectangle(int x1, int y1, int x2, int y2) const
{
    line(x1, y1, x2, y1);
    line(x1, y2, x2, y2);
    line(x1, y1, x1, y2);
    line(x2, y1, x2, y2);
}

void canvas::circle(int x, int y, int radius) const
{
    if (radius >= 0)
        raster::arc(at(x, y), radius, {}, pen_.colour);
}

void canvas::bar(int x1, int y1, int x2, int y2) const
{
    raster::fill_rectangle(at(x1, y1), at(x2, y2), fill_colour_);
}

void canvas::bar3d(int x1, int y1, int x2, int y2, int depth, bool top) const
{
    // The fill comes first, or it would cover the outline.
    bar(x1, y1, x2, y2);
    rectangle(x1, y1, x2, y2);
    if (depth <= 0)
        return;

    // Sorted, since the corners may come in either order, and held as doubles, so that adding the
    // depth can't overflow an int. For a front from (10, 20) to (50, 60) and a depth of 8 the rise
    // is 6, and the side runs from (50, 60) to (58, 54) and up to (58, 14).
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double upper = std::min(y1, y2);
    const double lower = std::max(y1, y2);
    const double rise = std::floor(depth * 0.75);
    stroke(right, lower, right + depth, lower - rise);
    stroke(right + depth, lower - rise, right + depth, upper - rise);
    if (top) {
        stroke(left, upper, left + depth, upper - rise);
        stroke(right, upper, right + depth, upper - rise);
        stroke(left + depth, upper - rise, right + depth, upper - rise);
    }
}

void canvas::fillpoly(std::span<const point> corners) const
{
    raster::fill_polygon(corners, fill_colour_);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder leads from the last corner back to the first. Without corners the loop
        // does not run, so there is no division by zero.
        const point next = corners[(i + 1) % corners.size()];
        line(corners[i].x, corners[i].y, next.x, next.y);
    }
}

void canvas::pieslice(int x, int y, int start_angle, int end_angle, int radius) const
{
    if (radius < 0)
        return;
    const raster::sector angles{start_angle, end_angle};
    raster::fill_sector(at(x, y), radius, angles, fill_colour_);
    raster::arc(at(x, y), radius, angles, pen_.colour);
    // A whole disc has no straight edges; any other slice gets a radius at each end.
    if (angles.is_full())
        return;
    for (const int angle : {start_angle, end_angle}) {
        const spot rim = raster::on_circle(at(x, y), radius, angle);
        stroke(x, y, rim.x, rim.y);
    }
}

void canvas::outtextxy(int x, int y, std::string_view text) const
{
    const bool upwards = pen_.direction == text_direction::vertical;
    // Width and height are those on the screen, so they change places for vertical text and the
    // justification works the same way in both directions.
    const int width = upwards ? glyph_height : textwidth(text);
    const int height = upwards ? textwidth(text) : glyph_height;

    spot origin = at(x, y);
    origin.x -= lead(pen_.across, width);
    origin.y -= lead(pen_.down, height);
    // Upward text starts at its lowest pixel. For "AB" at (100, 100), justified left and top, the
    // height is 16 and the origin 115: A takes rows 115 to 108, B 107 to 100.
    if (upwards)
        origin.y += height - 1;

    for (const char character : text) {
        draw_glyph(origin, character, pen_.direction, pen_.colour);
        upwards ? origin.y -= glyph_width : origin.x += glyph_width;
    }
}

int canvas::textwidth(std::string_view text)
{
    return static_cast<int>(text.size()) * glyph_width;
}

} // namespace services
