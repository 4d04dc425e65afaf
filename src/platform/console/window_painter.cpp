/*
 * Draws a picture of palette numbers on an SDL window's surface and sends no more rows than it
 * needs to. paint() compares the new picture with the one it replaces: at the same size it trims
 * the unchanged rows from top and bottom, at another size it makes room and repaints everything.
 * The last picture is kept, so repaint() can restore the window without a new one.
 */
#include "platform/console/window_painter.h"

#include "platform/console/vga_picture.h"

#include <algorithm>
#include <span>
#include <utility>

namespace platform {
namespace {

std::span<const std::uint8_t> rows_of(const pixel_plane& picture, std::size_t begin, std::size_t end)
{
    return std::span(picture.pixels).subspan(begin * picture.width, (end - begin) * picture.width);
}

/// Where a window starts that is pushed back from the desktop's far edge, but never over the near one.
int kept_within(int start, int length, int desktop_start, int desktop_length)
{
    // On a desktop from 0 to 1280, a window 800 wide that starts at 900 is moved to 480. One 1500
    // wide would need a negative start, so it gets 0.
    return std::min(start, desktop_start + std::max(desktop_length - length, 0));
}

} // namespace

void window_painter::paint(pixel_plane picture)
{
    // The new picture is stored first because make_room(), repaint() and draw_rows() all read it
    // from shown_.
    const auto before = std::exchange(shown_, std::move(picture));
    // This must come before the rows are compared, since the comparison takes both pictures to
    // have the same shape.
    if (shown_.width != before.width || shown_.height != before.height) {
        make_room();
        repaint();
        return;
    }

    const auto is_unchanged = [&](int y) {
        const auto row = rows_of(shown_, y, y + 1);
        return std::equal(row.begin(), row.end(), rows_of(before, y, y + 1).begin());
    };
    int begin = 0;
    int end = shown_.height;
    // If only rows 10 and 12 differ, this ends with 10 and 13, and row 11 is sent along. If none
    // differ, begin meets end and nothing is drawn.
    while (begin < end && is_unchanged(begin))
        ++begin;
    while (begin < end && is_unchanged(end - 1))
        --end;

    if (auto* const surface = sdl_.GetWindowSurface(window_); surface != nullptr && begin < end) {
        const auto changed = draw_rows(*surface, begin, end);
        sdl_.UpdateWindowSurfaceRects(window_, &changed, 1);
    }
}

void window_painter::repaint()
{
    auto* const surface = sdl_.GetWindowSurface(window_);
    // Before the first paint() there is no picture, and its width of zero would be a divisor in
    // draw_rows().
    if (surface == nullptr || shown_.pixels.empty())
        return;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    sdl_.FillRect(surface, &whole, 0);
    draw_rows(*surface, 0, shown_.height);
    sdl_.UpdateWindowSurfaceRects(window_, &whole, 1);
}

void window_painter::make_room()
{
    SDL_Rect place{};
    sdl_.GetWindowPosition(window_, &place.x, &place.y);
    sdl_.GetWindowSize(window_, &place.w, &place.h);
    SDL_Rect desktop{};
    const bool knows_desktop =
        sdl_.GetDisplayUsableBounds(sdl_.GetWindowDisplayIndex(window_), &desktop) == 0;

    // The size was read before this call, which may enlarge the window; the lines below therefore
    // work out the new size with max().
    sdl_.SetWindowMinimumSize(window_, shown_.width, shown_.height);
    if (knows_desktop && (place.w < shown_.width || place.h < shown_.height))
        sdl_.SetWindowPosition(window_,
                               kept_within(place.x, std::max(place.w, shown_.width), desktop.x, desktop.w),
                               kept_within(place.y, std::max(place.h, shown_.height), desktop.y, desktop.h));
}

SDL_Rect window_painter::draw_rows(SDL_Surface& surface, int begin, int end)
{
    const auto numbers = rows_of(shown_, begin, end);
    std::vector<std::uint32_t> colors(numbers.size());
    std::ranges::transform(numbers, colors.begin(), [](std::uint8_t number) { return vga_palette[number]; });

    // A 720x400 picture on a 1500x900 surface is doubled and starts at 30, 50; its row 10 is then
    // drawn at 50 + 20 = 70. On a surface that is too small the scale stays 1.
    const int scale = std::max(std::min(surface.w / shown_.width, surface.h / shown_.height), 1);
    SDL_Rect place{.x = (surface.w - shown_.width * scale) / 2,
                   .y = (surface.h - shown_.height * scale) / 2 + begin * scale,
                   .w = shown_.width * scale,
                   .h = (end - begin) * scale};

    constexpr int bytes_per_pixel = sizeof(std::uint32_t);
    // This surface borrows the memory of colors, so it must be freed before that vector goes.
    auto* const rows =
        sdl_.CreateRGBSurfaceWithFormatFrom(colors.data(), shown_.width, end - begin, 8 * bytes_per_pixel,
                                            shown_.width * bytes_per_pixel, SDL_PIXELFORMAT_RGB888);
    sdl_.UpperBlitScaled(rows, nullptr, &surface, &place);
    sdl_.FreeSurface(rows);
    return place;
}

} // namespace platform
