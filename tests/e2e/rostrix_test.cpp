/*
 * Runs the real rostrix and resolva on a small station database and checks what they make of it.
 * The fixture writes the database with one station twice, so that a reorganisation has something
 * to remove. One test then browses, searches and deletes by keys, and the other has a foreign
 * dBASE library read the result.
 */
#include "support/programs.h"
#include "support/sample_stations.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

namespace {

using platform::key;

class real_station_database : public testing::Test {
protected:
    real_station_database()
    {
        support::install_station(station);
        auto stations = support::german_stations(3);
        // Four records of three stations, which is why the reorganisation reports 3 as OK and 1 as
        // deleted.
        stations.push_back(stations.front());
        write_stations(station, stations);
    }

    support::station_directory station;
};

TEST_F(real_station_database, rostrix_reorganises_browses_searches_and_deletes)
{
    support::terminal_session rostrix({"./rostrix"});
    ASSERT_TRUE(rostrix.wait_for("Reorganize"));
    rostrix.press(key::down);
    rostrix.type("\r");
    ASSERT_TRUE(rostrix.wait_for("OK:3  Deleted:1  Multis:3  Locators:3"));
    rostrix.type("\r");
    rostrix.press(key::up);
    rostrix.type("\r");
    ASSERT_TRUE(rostrix.wait_for("Station 0"));

    rostrix.press(key::ins);
    // The search leads to the second station, so the record deleted next is the one at index 1.
    rostrix.type("dl0aab\r");
    ASSERT_TRUE(rostrix.wait_for("Station 1"));
    rostrix.press(key::del);
    rostrix.type("y");
    ASSERT_TRUE(rostrix.wait_for("2 calls/2 multis/2 locators"));
    // The deletion only marks the record. It keeps its place in the file and can still be read
    // there.
    EXPECT_EQ(read_stations(station).at(1).del, core::record_deleted);

    rostrix.type("\x1B");
    ASSERT_TRUE(rostrix.wait_for("Quit programme"));
    rostrix.press(key::alt_x);
    EXPECT_EQ(rostrix.wait_for_exit(), 0);
    EXPECT_TRUE(rostrix.is_restored());
}

TEST_F(real_station_database, a_dbase_library_reads_what_resolva_has_reorganised)
{
    // With this argument the reorganisation starts without a way through the menus.
    support::terminal_session resolva({"./resolva", "reorg"});
    ASSERT_TRUE(resolva.wait_for("OK:3"));
    resolva.type("\r");
    ASSERT_EQ(resolva.wait_for_exit(), 0);

    // Needs Python with dbfread on the machine. The library knows nothing of this program, so it
    // tests the file format itself.
    const auto listing =
        support::run_command({"/usr/bin/python3", "-c",
                              "import dbfread\n"
                              "for row in dbfread.DBF('STATIONS.DBF'): print(*row.values())"});
    EXPECT_EQ(listing.errors, "");
    EXPECT_EQ(listing.output, "DL0AAA 8 NNXXNNNNNNNNNNN JO31AA 9506 R00 9603\n"
                              "DL0AAB 18 NNXXNNNNNNNNNNN JO31BB 9506 R07 9603\n"
                              "DL0AAC 28 NNXXNNNNNNNNNNN JO31CC 9506 R14 9603\n");
}

} // namespace
