#pragma once

// The map in memory. It comes from the caches EU_MAP.FST and EU_BORD.FST in the program directory, which are
// made from EU_MAP.QX and EU_BORD.QX whenever they are missing, damaged or meant for another screen.

#include "core/secmem.h"
#include "maps/geometry.h"

namespace maps {

/// Pairs of x and y. This word in place of an x ends a polyline.
using point_stream = core::guarded_vector<std::uint16_t>;
constexpr std::uint16_t end_of_polyline = 0xFFFF;

enum class map_style {
    /// The logger's and ROSTRIX's.
    outlined,
    /// RESOLVA's: loaded in progress windows, and drawn without outline, title box and borders.
    grid_only,
};

struct map_state {
    map_style style = map_style::outlined;
    map_geometry geometry;
    /// The coasts and the borders, in pixels.
    point_stream map;
    point_stream border;
    /// Only the first damaged source or unwritable cache is said in a box.
    bool failure_shown = false;
};

/// Loads what there is; nothing on an adapter without graphics. It may open windows.
void load_map_data(map_state& state);

/// The geometry stays.
void free_map_data(map_state& state);

} // namespace maps
