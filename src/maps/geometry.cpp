#include "maps/geometry.h"

#include "services/egavga.h"

#include <cmath>

namespace maps {

bool map_geometry::is_sound() const
{
    constexpr double full_circle = 360;
    // NaN fails every comparison. Within these bounds no place is beyond what an int holds.
    return map_x != 0 && map_y != 0 && std::abs(map_left) <= full_circle &&
           std::abs(map_top) <= full_circle && scale > 0 && map_x * scale < services::xmax + 1 &&
           map_y * scale < services::ymax + 1;
}

services::point map_geometry::bottom_right() const
{
    return {static_cast<int>(map_x * scale), static_cast<int>(map_y * scale)};
}

std::optional<services::point> map_geometry::place(std::string_view loc) const
{
    if (!core::valid_locator(loc))
        return std::nullopt;
    const auto [east, north] = core::loc2coord(loc);
    return services::point{static_cast<int>(x_of(east)), static_cast<int>(y_of(north))};
}

} // namespace maps
