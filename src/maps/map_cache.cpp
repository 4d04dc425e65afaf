/*
 * Turns the map sources, in thousandths of a degree, into caches in screen pixels. Both makers
 * read and parse their source, convert its points piece by piece behind a progress window, save
 * the result and return it. The outline brings its own geometry, while the borders borrow the one
 * in map_state, so the outline has to be loaded first. Failures end in an empty result or an
 * unsaved cache, and a flag in map_state limits the boxes to one.
 */
#include "maps/map_cache.h"

#include "core/bytes.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trace.h"
#include "platform/files.h"
#include "services/boxes.h"
#include "services/progress_bar.h"

#include <utility>
#include <vector>

namespace maps {

using namespace services;
using core::error_log;

namespace {

// A piece is scaled on its own, so it must not end inside a value. The joined pieces have to equal
// a conversion in one go, because that is what is_as_made() compares a cache with.
constexpr std::size_t piece_size = 0x1000;

/// The trace lines in which the two conversions differ.
struct conversion_trace {
    const char* module;
    const char* starting;
    std::string reading;
    std::vector<std::string> converted;
    // Left empty for the outline, which then writes no line here.
    std::vector<std::string> finished;

    void write(const std::vector<std::string>& lines) const
    {
        // The lines can contain a path, so they go in as an argument; a percent sign in a format
        // would be misread.
        for (const auto& line : lines)
            error_log(module, "%s", line.c_str());
    }
};

// Asking uses up the one box, so callers test for the failure first and rely on && to skip this
// call otherwise. Outline and borders share the flag: after a box for one, a failure of the other
// stays silent.
bool is_first_failure(map_state& state)
{
    return !std::exchange(state.failure_shown, true);
}

// A missing source is only traced, while a damaged one is also said in a box. The caller gets an
// empty result in both cases.
std::optional<map_file> read_source(map_state& state, std::string_view path, const char* module,
                                    const char* trace_if_missing)
{
    const auto contents = platform::read_file(path);
    if (!contents) {
        error_log(module, "%s", trace_if_missing);
        return std::nullopt;
    }
    auto source = parse_source(*contents);
    if (!source && is_first_failure(state))
        damaged_file_box(path);
    return source;
}

std::string convert(const map_file& source, const conversion_trace& trace)
{
    error_log(trace.module, "Opening window");
    progress_window window(34, " Create FST ");
    trace.write({trace.starting});

    std::string pixels;
    // 10000 bytes go through as pieces of 4096, 4096 and 1808. Without points the loop is skipped
    // and the result is empty.
    for (core::byte_reader rest(source.points); rest.remaining() != 0;) {
        trace.write({trace.reading});
        const auto piece = rest.take(piece_size);
        error_log(trace.module, "Read: %d", static_cast<int>(piece.size()));
        pixels += scaled_points(piece, source.geometry.scale);
        // Progress sets the bytes made against the bytes of the source, which fits as long as
        // scaling keeps the length.
        window.report(pixels.size(), source.points.size());
        trace.write(trace.converted);
    }
    trace.write(trace.finished);
    error_log(trace.module, "Freeing window");
    return pixels;
}

map_file write_cache(map_state& state, const map_file& source, std::string_view path,
                     const conversion_trace& trace)
{
    // The geometry stored with the points must be the one whose scale converted them.
    map_file cache{source.geometry, convert(source, trace)};
    error_log(trace.module, "Closing files");
    // A cache that can't be saved is still returned, so the map can be shown now and is made again
    // at the next load.
    if (!platform::save_file(path, cache_bytes(cache)) && is_first_failure(state))
        write_error_box(path);
    error_log(trace.module, "Freeing buffer");
    return cache;
}

} // namespace

std::string outline_cache_path()
{
    return core::program_file("EU_MAP.FST");
}

std::string border_cache_path()
{
    return core::program_file("EU_BORD.FST");
}

std::optional<map_file> make_fst_map(map_state& state)
{
    const char* const module = "make_fst_map()";
    const auto from = core::program_file("EU_MAP.QX");
    const auto to = outline_cache_path();

    error_log(module, "Opening %s", from.c_str());
    const auto source = read_source(state, from, module, "File not found");
    if (!source)
        return std::nullopt;

    error_log(module, "Creating %s", to.c_str());
    error_log(module, "Allocating buffer (0x1000 byte)");
    error_log(module, "Buffer OK");
    error_log(module, "Size of %s is %u byte", from.c_str(), static_cast<unsigned>(source->points.size()));
    error_log(module, "Reading header");
    error_log(module, "Writing header %s", to.c_str());
    return write_cache(
        state, *source, to,
        {.module = module,
         .starting = "Starting conversion",
         .reading = "Reading 0x1000 byte",
         .converted = {"Conversion of buffer OK", core::format("Buffer written to %s", to.c_str())}});
}

std::optional<map_file> make_fst_border(map_state& state)
{
    const char* const module = "make_fst_border()";
    const auto from = core::program_file("EU_BORD.QX");
    const auto to = border_cache_path();
    // The geometry is all zero until an outline has been loaded, and is_sound() refuses that.
    // There is then nothing to place the borders on, and the source is not even opened.
    if (!state.geometry.is_sound())
        return std::nullopt;

    error_log(module, "Searching %s", from.c_str());
    const auto source = read_source(state, from, module, "File not found!");
    if (!source)
        return std::nullopt;

    error_log(module, "Creating %s", to.c_str());
    error_log(module, "Allocating buffer (0x1000 byte)");
    error_log(module, "Size of %s: %u byte", from.c_str(), static_cast<unsigned>(source->points.size()));
    error_log(module, "Reading header");
    error_log("make_fst_border", "Copying header to %s", to.c_str());
    // The border source's own geometry is dropped for the outline's, so that both are scaled alike
    // and lie on each other.
    return write_cache(
        state, {state.geometry, source->points}, to,
        {.module = module,
         .starting = "Starting Conversion",
         .reading = core::format("Reading 0x1000 byte from %s", from.c_str()),
         .converted = {"Processing buffer", "Buffer OK", core::format("Writing buffer to %s", to.c_str())},
         .finished = {"Conversion ok"}});
}

} // namespace maps
