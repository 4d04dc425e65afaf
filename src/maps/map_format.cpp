/*
 * Turns the bytes of map sources and caches into a geometry with its points, and a geometry back
 * into cache bytes. Both parsers skip their own prefix, share the reading of the region and end in
 * the same check of geometry and length. A source has its scale worked out from the screen, while
 * a cache brings it along.
 */
#include "maps/map_format.h"

#include "core/bytes.h"
#include "maps/map.h"
#include "services/egavga.h"

#include <algorithm>

namespace maps {

using services::xmax;
using services::ymax;

namespace {

// The 5 bytes of the tag, two doubles of 8 and two words of 2.
constexpr std::size_t source_header_size = 25;
// The 4 bytes of the screen size, 8 of the scale and the same 20 of the region.
constexpr std::size_t cache_header_size = 32;
constexpr std::size_t source_tag_size = 5;
constexpr std::size_t screen_size_bytes = 4;
constexpr std::size_t most_point_bytes = 65535;

map_geometry read_region(core::byte_reader& file)
{
    // A braced list is evaluated from left to right, so the reads follow the order in the file.
    return {.map_left = file.f64(), .map_top = file.f64(), .map_x = file.u16(), .map_y = file.u16()};
}

std::optional<map_file> with_points(const map_geometry& geometry, core::byte_reader& file)
{
    if (!geometry.is_sound() || file.remaining() > most_point_bytes)
        return std::nullopt;
    return map_file{geometry, std::string(file.take(file.remaining()))};
}

} // namespace

std::optional<map_file> parse_source(std::string_view contents)
{
    // Must precede substr(), which throws if it starts beyond the end.
    if (contents.size() < source_header_size)
        return std::nullopt;
    core::byte_reader file(contents.substr(source_tag_size));
    auto geometry = read_region(file);
    // An extent of 0 would be a division by zero; the scale then keeps its default and is_sound()
    // decides.
    if (geometry.map_x != 0 && geometry.map_y != 0)
        geometry.scale =
            std::min(static_cast<double>(xmax) / geometry.map_x, static_cast<double>(ymax) / geometry.map_y);
    return with_points(geometry, file);
}

bool cache_matches_screen(std::string_view contents)
{
    core::byte_reader file(contents);
    return file.u16() == xmax && file.u16() == ymax;
}

std::optional<map_file> parse_cache(std::string_view contents)
{
    if (contents.size() < cache_header_size)
        return std::nullopt;
    core::byte_reader file(contents.substr(screen_size_bytes));
    const double scale = file.f64();
    auto geometry = read_region(file);
    geometry.scale = scale;
    return with_points(geometry, file);
}

std::string cache_bytes(const map_file& cache)
{
    // The order has to match cache_matches_screen() and parse_cache().
    core::byte_writer file;
    file.u16(static_cast<std::uint16_t>(xmax));
    file.u16(static_cast<std::uint16_t>(ymax));
    file.f64(cache.geometry.scale);
    file.f64(cache.geometry.map_left);
    file.f64(cache.geometry.map_top);
    file.u16(cache.geometry.map_x);
    file.u16(cache.geometry.map_y);
    file.put(cache.points);
    return file.bytes();
}

std::string scaled_points(std::string_view points, double scale)
{
    core::byte_reader source(points);
    core::byte_writer scaled;
    while (source.remaining() >= sizeof(std::uint16_t)) {
        const auto word = source.u16();
        // The marker must survive unscaled, or polylines would run together. Other words are cut
        // to whole pixels: 1250 at 0.05 is 62.5 and becomes 62.
        scaled.u16(word == end_of_polyline ? word
                                           : static_cast<std::uint16_t>(static_cast<int>(word * scale)));
    }
    scaled.put(source.take(1));
    return scaled.bytes();
}

} // namespace maps
