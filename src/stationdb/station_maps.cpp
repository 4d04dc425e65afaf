/*
 * Draws the browser's maps. Both public views pass their own marks as a function to a common
 * routine, which does nothing without graphics and otherwise paints the background first, so that
 * the marks lie on top.
 */
#include "stationdb/station_maps.h"

#include "maps/drawing.h"
#include "services/egavga.h"

namespace stationdb {

using namespace services;

namespace {

/// All but black.
constexpr int dot_colours = 15;

} // namespace

station_maps::station_maps(const settings& setup)
    : own_{setup.def_call, setup.def_loc}, map_{.style = setup.map_style}
{
    maps::load_map_data(map_);
}

void station_maps::show_all(const database& stations) const
{
    show([&](canvas& picture) {
        stations.each_station([&](const core::callinfo& station) {
            // A station whose locator gives no place on the map is passed over, and the walk goes
            // on.
            if (const auto dot = map_.geometry.place(locator_of(station))) {
                // The result is 1 to 15, never 0 for black: 'D' is 68, and 68 % 15 + 1 is 9.
                // Without the unsigned cast, characters above 127 could give a negative remainder.
                const int colour = static_cast<std::uint8_t>(*station.call.c_str()) % dot_colours + 1;
                maps::draw_dot(picture, *dot, 1, colour);
            }
            return true;
        });
    });
}

void station_maps::show_path(const std::optional<core::callinfo>& other) const
{
    show([&](canvas& picture) {
        if (other)
            maps::display_path(picture, map_, own_.loc, {other->call, locator_of(*other)});
        // Drawn after the path, so the own station's mark is not covered by it.
        maps::display_loc(picture, map_, own_);
    });
}

void station_maps::show(const maps::painter& marks) const
{
    if (!has_graphics())
        return;
    maps::show_picture([&](canvas& picture) {
        maps::display_background(picture, map_, own_);
        marks(picture);
    });
}

} // namespace stationdb
