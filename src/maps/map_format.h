#pragma once

// A map source (.QX) holds points in thousandths of a degree, a cache (.FST) the same in pixels.

#include "maps/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace maps {

struct map_file {
    map_geometry geometry;
    /// Little-endian words.
    std::string points;
};

/// With the scale that fits it to the screen. None if its length or its geometry is impossible.
std::optional<map_file> parse_source(std::string_view contents);

/// Whether the cache was made for the screen's present size.
bool cache_matches_screen(std::string_view contents);

/// None if its length or its geometry is impossible.
std::optional<map_file> parse_cache(std::string_view contents);

std::string cache_bytes(const map_file& cache);

/// Source points as pixels. A last odd byte stays as it is.
std::string scaled_points(std::string_view points, double scale);

} // namespace maps
