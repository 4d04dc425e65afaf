/*
 * Shows the main menu and runs the action of the chosen entry until the operator quits by the last
 * entry or Alt-X. A command line that run_station_command() answers with an exit code ends the
 * program before the loop begins. All actions work on the same workspace, so the contest panel and
 * the status are drawn again before each key, to show what the last action changed.
 */
#include "evaluation/main_menu.h"

#include "evaluation/export.h"
#include "evaluation/inert.h"
#include "evaluation/load_contest.h"
#include "evaluation/log_print.h"
#include "evaluation/new_band.h"
#include "evaluation/new_contest.h"
#include "evaluation/overview.h"
#include "evaluation/qsl_menu.h"
#include "evaluation/stations.h"
#include "evaluation/statistics_menu.h"
#include "maps/inert.h"
#include "services/menu.h"

namespace evaluation {

using namespace services;
using platform::key;

int run_main_menu(workspace& work, const platform::arguments& words)
{
    bool quitting = false;
    const std::vector<menu_entry> entries{
        {"Load contest...", [&] { do_load_contest(work); }},
        {"Create new contest..", [&] { make_contest_file(work); }},
        {"New band...", [&] { new_band(work); }},
        {"Import contest", import_contest},
        {menu_separator},
        {"Statistics...", [&] { do_stat(work); }},
        {"Print log...", [&] { do_logprint(work); }},
        {"Print QSL-labels...", [&] { do_qsl_print(work); }},
        {"Import/Export...", [&] { do_import_export(work); }},
        {"Stations database", [&] { do_stations(work); }},
        {menu_separator},
        {"Quit programme", [&] { quitting = true; }},
    };

    bar_menu menu(main_menu_area, labels_of(entries));
    if (const auto exit_code = run_station_command(work, words))
        return *exit_code;
    while (!quitting) {
        disp_cnt_data(work.current);
        show_status();
        const key pressed = menu.next_key();
        // Labels and entries share their positions, separators included, so the selected position
        // indexes the entries directly.
        if (pressed == key::enter)
            entries[menu.selected()].action();
        if (pressed == key::alt_f1)
            maps::do_mem_stat();
        if (pressed == key::alt_x)
            quitting = true;
    }
    return 0;
}

} // namespace evaluation
