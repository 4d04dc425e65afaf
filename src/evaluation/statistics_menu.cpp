/*
 * Offers the statistics, maps and report of one band. do_stat() chooses the band, turns away an
 * empty log and loads the QSOs, which stay in memory until the menu returns. The menu entries work
 * on that one log by reference.
 */
#include "evaluation/statistics_menu.h"

#include "core/contest_file.h"
#include "evaluation/report.h"
#include "maps/charts.h"
#include "maps/prediction_screens.h"
#include "maps/qso_maps.h"
#include "maps/tables.h"
#include "services/menu.h"

namespace evaluation {

using namespace services;

namespace {

// The height goes with the number of entries: rows 9 to 13 are five for three entries, rows 10 to
// 13 four for two.
constexpr rect squares_area{38, 9, 55, 13};
constexpr rect qso_maps_area{38, 10, 55, 13};

bool is_empty_log(const core::definition& band)
{
    const auto info = core::read_shown_info(band.fname);
    // A file that can't be read does not count as empty, so that do_stat() goes on to
    // enable_band(), which says what is wrong.
    return info.result == core::read_result::ok && info.h.qso_cnt == 0;
}

void run_statistics_menu(workspace& work, const core::definition& band, const core::band_log& log)
{
    const auto& screen = work.config.screen;
    auto& map = work.map;
    // Makes a menu action out of a map function: load the map data, show, free the data again. The
    // function pointer is captured by value because the parameter is gone when the action runs;
    // the log, map and screen outlive the menu.
    const auto with_map = [&](auto* show) {
        return [&, show] {
            maps::load_map_data(map);
            show(log, map, screen);
            maps::free_map_data(map);
        };
    };

    const std::vector<menu_entry> squares{
        {"Map (text)", [&] { maps::do_square_map(log); }},
        {"Map (graphics)", with_map(maps::show_square_graph)},
        {"Best squares", [&] { maps::do_top_squares(log); }},
    };
    const std::vector<menu_entry> qso_maps{
        {"All QSOs", with_map(maps::do_all_map)},
        {"Only DX...", with_map(maps::do_dx_map)},
    };
    const std::vector<menu_entry> entries{
        {"Countries", [&] { maps::do_country_stat(log); }},
        {"Squares...", [&] { run_one_of(squares_area, squares); }},
        {"QSO-maps...", [&] { run_one_of(qso_maps_area, qso_maps); }},
        {"QSO-statistics...", [&] { maps::do_time_stat(log, screen); }},
        {"Distances", [&] { maps::do_distances(log, screen); }},
        {"Direction", [&] { maps::do_dir_stat(log, screen); }},
        {"Create report...", [&] { do_report(work, band, log); }},
        {menu_separator},
        {"Show contest-data", maps::disp_stn_data},
        {"Add contest-data", [&] { maps::add_stn_data(log); }},
    };
    run_menu({50, 7, 72, 18}, entries);
}

} // namespace

void do_stat(workspace& work)
{
    const auto* act_def = choose_band(work);
    if (act_def == nullptr || is_empty_log(*act_def))
        return;
    if (const auto log = enable_band(*act_def))
        run_statistics_menu(work, *act_def, *log);
}

} // namespace evaluation
