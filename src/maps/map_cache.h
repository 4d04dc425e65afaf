#pragma once

// Making the caches ("FST": fast map files), in a progress window. A cache that can't be written is handed
// back all the same, so a station directory that is read-only still has its map.

#include "maps/map.h"
#include "maps/map_format.h"

namespace maps {

std::string outline_cache_path();
std::string border_cache_path();

/// None if the source is missing or damaged.
std::optional<map_file> make_fst_map(map_state& state);

/// The borders take the outline's geometry, so there are none without an outline either.
std::optional<map_file> make_fst_border(map_state& state);

} // namespace maps
