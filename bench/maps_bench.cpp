/*
 * Times map, chart and table screens from their call to their return. Each row of a table gives a
 * screen's name, the function that shows it and the keys that leave it again. time_to_show
 * prepares the PC, the graphics, the log and the map once, then repeats the call. Two figures are
 * registered for each row, one for 2,000 QSOs and one for 65,000.
 */
#include "bench.h"
#include "core/text.h"
#include "maps/charts.h"
#include "maps/prediction_screens.h"
#include "maps/qso_maps.h"
#include "maps/tables.h"
#include "services/egavga.h"
#include "support/sample_log.h"

#include <deque>

namespace {

// Everything a screen may draw from. It is passed as const, so repeated runs start from the same
// data.
struct scene {
    core::band_log log;
    maps::map_state map;
    dialogs::screen_settings settings;
};

struct screen {
    const char* name;
    void (*show)(const scene&);
    /// All the keys it takes to see it and leave it.
    const char* keys = " ";
};

const screen screens[] = {
    {"hour table", [](const scene& at) { maps::show_qso_stat(at.log); }},
    {"countries", [](const scene& at) { maps::do_country_stat(at.log); }},
    {"best squares", [](const scene& at) { maps::do_top_squares(at.log); }},
    {"squares in text", [](const scene& at) { maps::do_square_map(at.log); }},
    {"squares on the map", [](const scene& at) { maps::show_square_graph(at.log, at.map, at.settings); }},
    {"all QSOs", [](const scene& at) { maps::do_all_map(at.log, at.map, at.settings); }},
    {"DX from 1 km", [](const scene& at) { maps::do_dx_map(at.log, at.map, at.settings); }, "1\r "},
    {"hour chart", [](const scene& at) { maps::do_time_stat(at.log, at.settings); }},
    {"distances", [](const scene& at) { maps::do_distances(at.log, at.settings); }},
    {"directions", [](const scene& at) { maps::do_dir_stat(at.log, at.settings); }},
    {"add and show the prediction base",
     [](const scene& at) {
         maps::add_stn_data(at.log);
         maps::disp_stn_data();
     },
     "\r "},
};

/// At 800x600, the slower of the two sizes.
double time_to_show(const screen& timed, std::size_t qsos)
{
    bench::pc pc;
    for (const char* name : {"PREFIXES.QX", "EU_MAP.QX", "EU_BORD.QX"})
        pc.files.install(name);
    services::get_graphics();
    services::patch_driver(0x6A);
    scene at{support::sample_log(support::many_stations(qsos))};
    maps::load_map_data(at.map);
    // A map screen without its map would have less to draw and would seem faster than it is.
    bench::require(!at.map.map.empty(), "the map was loaded");

    return bench::median_ms(7, [&] {
        // The keys must be waiting before the call, since a screen returns only after it has been
        // left.
        pc.type(timed.keys);
        timed.show(at);
    });
}

// The closures run long after this loop, but their references stay valid because they lead into
// the static table.
const auto figures = [] {
    std::deque<bench::figure> all;
    for (const auto& timed : screens) {
        all.emplace_back(core::format("maps: %s, 2,000 QSOs", timed.name), 20, "ms",
                         [&timed] { return time_to_show(timed, 2000); });
        all.emplace_back(core::format("maps: %s, 65,000 QSOs", timed.name), 300, "ms",
                         [&timed] { return time_to_show(timed, 65000); });
    }
    return all;
}();

} // namespace
