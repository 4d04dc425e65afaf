#include "maps/map.h"

#include "core/bytes.h"
#include "core/paths.h"
#include "core/trace.h"
#include "maps/map_cache.h"
#include "platform/files.h"
#include "services/egavga.h"
#include "services/progress_bar.h"

namespace maps {

using namespace services;
using core::error_log;

namespace {

/// The cache's bytes, if it was made for the screen's present size.
std::optional<std::string> read_cache(const char* module, const std::string& path)
{
    error_log(module, "Searching %s", path.c_str());
    auto contents = platform::read_file(path);
    if (!contents) {
        error_log(module, "File not found");
        return std::nullopt;
    }
    error_log(module, "Reading %s", path.c_str());
    if (!cache_matches_screen(*contents)) {
        error_log(module, "Resolution does not match");
        return std::nullopt;
    }
    return contents;
}

/// Whether the cache holds just what its source gives in the geometry that places it (the source's own, or
/// for the borders the outline's). One that differs in any field, its scale as much as a point, was cut,
/// damaged or made from another source, and would show the map wrong until someone deletes it. Without its
/// source a cache is believed.
bool is_as_made(std::string_view contents, std::string_view source_path, const map_geometry* placed_by)
{
    const auto source_bytes = platform::read_file(source_path);
    const auto source = source_bytes ? parse_source(*source_bytes) : std::nullopt;
    if (!source)
        return true;
    const auto& geometry = placed_by != nullptr ? *placed_by : source->geometry;
    return geometry.is_sound() &&
           contents == cache_bytes({geometry, scaled_points(source->points, geometry.scale)});
}

/// The cache as it is on the disk, or else as `make` makes it.
std::optional<map_file> obtain_cache(map_state& state, const char* module, const std::string& path,
                                     std::string_view source_path, const map_geometry* placed_by,
                                     std::optional<map_file> (*make)(map_state&))
{
    error_log(module, "Initializing map");
    if (!has_graphics())
        return std::nullopt;
    const auto contents = read_cache(module, path);
    auto cache = contents ? parse_cache(*contents) : std::nullopt;
    return cache && is_as_made(*contents, source_path, placed_by) ? std::move(cache) : make(state);
}

point_stream read_points(std::string_view bytes, map_style style, int title_column, std::string_view title)
{
    constexpr std::size_t piece_size = 16384;
    std::optional<progress_window> window;
    if (style == map_style::grid_only)
        window.emplace(title_column, title);

    point_stream words;
    words.reserve(bytes.size() / sizeof(std::uint16_t));
    for (core::byte_reader rest(bytes); rest.remaining() != 0;) {
        for (core::byte_reader piece(rest.take(piece_size)); piece.remaining() >= sizeof(std::uint16_t);)
            words.push_back(piece.u16());
        if (window)
            window->report(bytes.size() - rest.remaining(), bytes.size());
    }
    return words;
}

void load_map(map_state& state)
{
    const char* const module = "load_map()";
    const auto path = outline_cache_path();
    const auto cache =
        obtain_cache(state, module, path, core::program_file("EU_MAP.QX"), nullptr, make_fst_map);
    if (!cache)
        return;
    const auto map_size = static_cast<unsigned>(cache->points.size());
    error_log(module, "Size of %s is %u byte", path.c_str(), map_size);
    error_log(module, "Reading header");
    state.geometry = cache->geometry;
    error_log(module, "Header OK");
    state.map = read_points(cache->points, state.style, 34, "  Load map  ");
}

void load_borders(map_state& state)
{
    const char* const module = "load_borders()";
    const auto path = border_cache_path();
    const auto cache =
        obtain_cache(state, module, path, core::program_file("EU_BORD.QX"), &state.geometry, make_fst_border);
    if (!cache)
        return;
    const auto border_size = static_cast<unsigned>(cache->points.size());
    error_log(module, "Size of %s is %u byte", path.c_str(), border_size);
    error_log(module, "Reading %s", path.c_str());
    state.border = read_points(cache->points, state.style, 33, "Load borders");
}

} // namespace

void load_map_data(map_state& state)
{
    const char* const module = "load_map_data()";
    error_log(module, "Loading Map");
    load_map(state);
    error_log(module, "Map OK");
    error_log(module, "Loading Borders");
    load_borders(state);
    error_log(module, "Borders OK");
}

void free_map_data(map_state& state)
{
    error_log("free_map()", "Freeing Map-Data");
    state.map = point_stream();
    state.border = point_stream();
    error_log("free_map()", "Map-Data OK");
}

} // namespace maps
