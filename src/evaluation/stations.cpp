/*
 * Connects the station database to the program, once as a sub-menu and once as commands given by
 * the first word at the start. Both ways pass the default call and locator from the configuration
 * on to the database.
 */
#include "evaluation/stations.h"

#include "core/text.h"
#include "services/menu.h"
#include "stationdb/browser.h"
#include "stationdb/inert.h"
#include "stationdb/reorganisation.h"

namespace evaluation {
namespace {

stationdb::settings station_settings(const workspace& work)
{
    return {.def_call = work.config.def_call, .def_loc = work.config.def_loc};
}

void add_contest(workspace& work)
{
    // Without a band nothing is added and the database is not reorganised either.
    if (choose_band(work) == nullptr)
        return;
    stationdb::do_add_cnt();
    stationdb::reorganisation(station_settings(work), stationdb::no_purge);
}

} // namespace

void do_stations(workspace& work)
{
    const auto setup = station_settings(work);
    const std::vector<services::menu_entry> entries{
        {"Browse...", [&] { stationdb::do_browse_stations(setup); }},
        {"Add contest", [&] { add_contest(work); }},
        {"Purge...", [&] { stationdb::purge_date(setup); }},
        {"Reorganize", [&] { stationdb::reorganisation(setup, stationdb::no_purge); }},
    };
    services::run_menu({40, 7, 62, 12}, entries);
}

std::optional<int> run_station_command(const workspace& work, const platform::arguments& words)
{
    // Upper case lets "reorg" work like REORG. Without words the command is empty and matches
    // neither name, so the result is none.
    const auto command = words.empty() ? "" : core::upper(words.front());
    if (command == "REORG")
        return stationdb::reorganisation(station_settings(work), stationdb::no_purge) ? 0 : 1;
    if (command == "ROSTRIX")
        return stationdb::do_browse_stations(station_settings(work)) ? 0 : 1;
    return std::nullopt;
}

} // namespace evaluation
