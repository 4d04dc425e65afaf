/*
 * Starts RESOLVA with a word that runs the reorganisation or the station browser alone, and
 * reaches the station database through the main menu as well. The exit code tells whether such a
 * run succeeded.
 */
#include "resolva_test.h"
#include "support/sample_stations.h"

namespace evaluation {
namespace {

using stations_menu = resolva_test;

TEST_F(stations_menu, a_first_word_runs_the_reorganisation_or_the_browser_alone)
{
    for (const char* word : {"reorg", "ROSTRIX"}) {
        start_resolva({word});
        EXPECT_THAT(screen.row(8), HasSubstr("STATIONS.DBF not found!"));
        type("\r");
        // Reset after each run, so that the code of an earlier run can't pass for that of the
        // next.
        EXPECT_EQ(std::exchange(exit_code, -1), 1);
    }

    write_stations(files, support::german_stations(2));
    // REORG counts only as the first word; as the second it leaves the stations without an index.
    start_resolva({"-NOSVGA", "REORG"});
    EXPECT_FALSE(files.exists("STATIONS.DEX"));
    start_resolva({"REORG"});
    type("\r");
    EXPECT_EQ(std::exchange(exit_code, -1), 0);

    configure("LANGUAGE=GERMAN");
    start_resolva({"rostrix"});
    EXPECT_THAT(screen.row(5), HasSubstr("JO31AA (06/95)  Distance  :   4 km"));
    type("\x1B");
    EXPECT_EQ(exit_code, 0);
}

TEST_F(stations_menu, adding_a_contest_needs_one_and_only_reorganises)
{
    write_stations(files, support::german_stations(2));
    // Without a contest first, so the counts can't have been on any screen yet.
    for (const bool with_contest : {false, true}) {
        if (with_contest)
            install_contest({{"G4ABC", "IO91WM"}});
        start_resolva();
        choose("Stations database");
        press(key::down);
        type("\r");
        EXPECT_EQ(ever_showed("OK:2  Deleted:0"), with_contest);
    }

    type("\r");
    press(key::down);
    type("\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("OK:0  Deleted:2"));
    type("\r");
    EXPECT_EQ(screen.row(24), " ESC - back");
}

} // namespace
} // namespace evaluation
