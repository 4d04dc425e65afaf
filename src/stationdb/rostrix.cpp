/*
 * Takes the station database program from its configuration to its main menu and stays there until
 * the operator quits. The settings are read once at the start and passed by reference to each menu
 * action.
 */
#include "stationdb/rostrix.h"

#include "core/text.h"
#include "dialogs/screen.h"
#include "services/menu.h"
#include "stationdb/browser.h"
#include "stationdb/reorganisation.h"

namespace stationdb {

using namespace services;
using platform::key;

namespace {

// A missing entry counts as empty. Only GERMAN, in upper or lower case, selects German; anything
// else gives English.
settings read_settings(const config& file)
{
    return {
        .def_call = file.get_str("DEFAULTCALL").value_or(""),
        .def_loc = file.get_str("DEFAULTLOC").value_or(""),
        .german = core::upper(file.get_str("LANGUAGE").value_or("")) == "GERMAN",
        .map_style = maps::map_style::outlined,
        .temporary = "$$$$$$$$",
    };
}

void run_main_menu(const settings& setup)
{
    bool quitting = false;
    const std::vector<menu_entry> entries{
        {core::cp437(setup.german ? "Blättern..." : "Browse..."), [&] { do_browse_stations(setup); }},
        {setup.german ? "Reorganisieren" : "Reorganize", [&] { reorganisation(setup, no_purge); }},
        {menu_separator},
        {setup.german ? "Programm beenden" : "Quit programme", [&] { quitting = true; }},
    };

    bar_menu menu({5, 2, 27, 7}, labels_of(entries));
    while (!quitting) {
        const key pressed = menu.next_key();
        // Must come before the action: assigned afterwards, it would undo the `quitting` that the
        // last entry sets.
        quitting = pressed == key::alt_x;
        if (pressed == key::enter)
            entries[menu.selected()].action();
    }
}

} // namespace

int run(const platform::arguments& words)
{
    const auto title = dialogs::start_up("Rostrix/Station database", "v1.50a", "960413");
    auto file = dialogs::read_program_config();
    dialogs::set_up_adapter(dialogs::read_screen_settings(file, words));
    // The settings are taken out of the configuration before free_config() gives it up.
    const auto setup = read_settings(file);
    file.free_config();

    // Lives until run() returns, so the menu and all it starts work within it.
    const dialogs::full_screen screen(title);
    run_main_menu(setup);
    return 0;
}

} // namespace stationdb
