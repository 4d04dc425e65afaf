/*
 * Finds text on the graphics screen by drawing it afresh on a second screen and comparing pixels,
 * and makes logs whose header agrees with their QSOs.
 */
#include "maps/maps_test.h"

namespace maps {
namespace {

platform::pixel_plane rendered(std::string_view text)
{
    const auto shown = platform::video();
    platform::pixel_plane plane;
    {
        const auto picture = initgraph();
        picture.outtextxy(0, 0, text);
        // The plane is copied while picture still lives. The video is put back only after its
        // scope has ended, so a search leaves the tested screen as it was.
        plane = *platform::video().graphics;
    }
    platform::video() = shown;
    return plane;
}

} // namespace

std::optional<point> maps_test::find_text(std::string_view text, int colour)
{
    constexpr int height = 8;
    const int width = canvas::textwidth(text);
    const auto wanted = rendered(text);
    const auto& shown = platform::video().graphics.value();
    const auto stands_at = [&](int left, int top) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((wanted.pixels[y * wanted.width + x] != 0) !=
                    (shown.pixels[(top + y) * shown.width + left + x] == colour))
                    return false;
        return true;
    };
    for (int y = 0; y + height <= shown.height; ++y)
        for (int x = 0; x + width <= shown.width; ++x)
            if (stands_at(x, y))
                return point{x, y};
    return std::nullopt;
}

core::band_log maps_test::log_of(const std::vector<scored>& scores)
{
    core::band_log log;
    for (const auto& [points, hour, min, direction] : scores) {
        log.add_qso({.hour = hour, .min = min, .points = points, .direction = direction});
        ++log.h.qso_cnt;
        log.h.invalid += points == 0 ? 1 : 0;
        log.h.points += points;
    }
    return log;
}

} // namespace maps
