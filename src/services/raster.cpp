#include "services/raster.h"

#include "platform/video.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace services::raster {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

/// A dotted line is two pixels drawn and two left out.
constexpr int dot_length = 2;

/// In a text mode it has no pixels, so everything is clipped away.
platform::pixel_plane& plane()
{
    static platform::pixel_plane none;
    auto& graphics = platform::video().graphics;
    return graphics ? *graphics : none;
}

/// Columns or rows of the screen; the end is not one of them.
struct stretch {
    int begin;
    int end;
};

stretch visible(double one_end, double other_end, int size)
{
    const auto clip = [&](double value) { return static_cast<int>(std::clamp<double>(value, 0, size)); };
    return {clip(std::min(one_end, other_end)), clip(std::max(one_end, other_end) + 1)};
}

double nearest(double value)
{
    return std::floor(value + 0.5);
}

spot transposed(spot at)
{
    return {at.y, at.x};
}

bool covers(sector angles, spot centre, spot at)
{
    if (angles.is_full())
        return true;
    const auto past_start = [&](double degrees) {
        return std::fmod(std::fmod(degrees - angles.start, 360) + 360, 360);
    };
    return past_start(std::atan2(centre.y - at.y, at.x - centre.x) / radians_per_degree) <=
           past_start(angles.end);
}

double half_chord(double radius, double distance)
{
    return std::sqrt(std::max(0.0, (radius - distance) * (radius + distance)));
}

/// Where the polygon's edges cross the row, from left to right. An edge owns its upper end only.
std::vector<double> crossings(std::span<const point> corners, int row)
{
    std::vector<double> found;
    point from = corners.back();
    for (const point to : corners) {
        if ((from.y <= row) != (to.y <= row)) {
            const double share = (static_cast<double>(row) - from.y) / (static_cast<double>(to.y) - from.y);
            found.push_back(nearest(std::lerp(from.x, to.x, share)));
        }
        from = to;
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

void plot(spot at, std::uint8_t colour)
{
    auto& screen = plane();
    if (at.x >= 0 && at.x < screen.width && at.y >= 0 && at.y < screen.height)
        screen.pixels[static_cast<std::size_t>(at.y * screen.width + at.x)] = colour;
}

void line(spot from, spot to, line_style style, line_width width, std::uint8_t colour)
{
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [&](spot at) { return steep ? transposed(at) : at; };
    from = turned(from);
    to = turned(to);
    if (from.x > to.x)
        std::swap(from, to);

    const double length = std::max(to.x - from.x, 1.0);
    const int margin = static_cast<int>(width) / 2;

    // A map has thousands of long lines, and plot() for each of their pixels would take three times as long.
    auto& screen = plane();
    auto* const pixels = screen.pixels.data();
    const int along_stride = steep ? screen.width : 1;
    const int across_stride = steep ? 1 : screen.width;
    const double breadth = steep ? screen.width : screen.height;

    const auto [begin, end] = visible(from.x, to.x, steep ? screen.height : screen.width);
    for (int along = begin; along < end; ++along) {
        const double step = along - from.x;
        if (style == line_style::dotted && std::fmod(step, 2 * dot_length) >= dot_length)
            continue;
        const double middle = from.y + step * (to.y - from.y) / length + 0.5;
        for (int offset = -margin; offset <= margin; ++offset)
            if (const double across = middle + offset; across >= 0 && across < breadth)
                pixels[along * along_stride + static_cast<int>(across) * across_stride] = colour;
    }
}

void arc(spot centre, double radius, sector angles, std::uint8_t colour)
{
    // Column by column where the circle runs flat, and row by row where it runs steep, leaves no gaps.
    for (const bool steep : {false, true}) {
        const auto turned = [&](spot at) { return steep ? transposed(at) : at; };
        const spot middle = turned(centre);
        const auto [begin, end] =
            visible(middle.x - radius, middle.x + radius, steep ? plane().height : plane().width);
        for (int along = begin; along < end; ++along) {
            const double reach = nearest(half_chord(radius, along - middle.x));
            if (reach < std::abs(along - middle.x))
                continue;
            for (const double across : {middle.y - reach, middle.y + reach})
                if (const spot at = turned({static_cast<double>(along), across}); covers(angles, centre, at))
                    plot(at, colour);
        }
    }
}

void fill_rectangle(spot corner, spot opposite, std::uint8_t colour)
{
    auto& screen = plane();
    const auto columns = visible(corner.x, opposite.x, screen.width);
    const auto rows = visible(corner.y, opposite.y, screen.height);
    for (std::ptrdiff_t y = rows.begin; y < rows.end; ++y) {
        const auto row = screen.pixels.begin() + y * screen.width;
        std::fill(row + columns.begin, row + columns.end, colour);
    }
}

void fill_polygon(std::span<const point> corners, std::uint8_t colour)
{
    if (corners.empty())
        return;
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &point::y);
    const auto rows = visible(highest.y, lowest.y, plane().height);
    for (int row = rows.begin; row < rows.end; ++row) {
        const auto edges = crossings(corners, row);
        const double y = row;
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            fill_rectangle({edges[i], y}, {edges[i + 1], y}, colour);
    }
}

void fill_sector(spot centre, double radius, sector angles, std::uint8_t colour)
{
    const auto rows = visible(centre.y - radius, centre.y + radius, plane().height);
    for (int y = rows.begin; y < rows.end; ++y) {
        const double reach = std::floor(half_chord(radius, y - centre.y));
        const auto columns = visible(centre.x - reach, centre.x + reach, plane().width);
        for (int x = columns.begin; x < columns.end; ++x)
            if (const spot at{static_cast<double>(x), static_cast<double>(y)}; covers(angles, centre, at))
                plot(at, colour);
    }
}

spot on_circle(spot centre, double radius, int degrees)
{
    const double angle = degrees * radians_per_degree;
    return {nearest(centre.x + radius * std::cos(angle)), nearest(centre.y - radius * std::sin(angle))};
}

} // namespace services::raster
