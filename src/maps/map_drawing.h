#pragma once

// The elements of a map. A locator that is not valid draws nothing.

#include "maps/map.h"

#include <string_view>

namespace maps {

struct station {
    std::string_view call;
    std::string_view loc;
};

/// The lines between the squares and the fields.
void display_grid(services::canvas& picture, const map_state& state);
/// The frame, the coasts and the title box with the station.
void display_map(services::canvas& picture, const map_state& state, station own);
void display_borders(services::canvas& picture, const map_state& state);

/// All three, as every map begins.
void display_background(services::canvas& picture, const map_state& state, station own);

/// A cross with the call above it.
void display_loc(services::canvas& picture, const map_state& state, station marked);

/// A line from `loc1` to the station, with its cross and, on the far side of that, its call.
/// Nothing if it is in the same subsquare.
void display_path(services::canvas& picture, const map_state& state, std::string_view loc1, station other);

} // namespace maps
