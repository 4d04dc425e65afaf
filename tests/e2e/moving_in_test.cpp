// Files on their way from one real program to the next.

#include "support/older_files.h"
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;

// The constructor lays out a station list and a log in their old formats, and SetUp has renovix
// convert before each test. The tests then hand the results on to the other programs.
class moving_in : public testing::Test {
protected:
    moving_in()
    {
        install_station(station);
        // The second entry has no call and is lost on the way, which leaves the two that the
        // reorganisation reports. \x94 is the ö of the DOS code page; the escape ends there
        // because p is not a hex digit.
        station.write("STATIONS.QX", sys_list({{"G4XY", "IO91WM", "Tea at five"},
                                               {"", "JO31AA", "Moved away"},
                                               {"DL1ABC", "JO62QM", "Uwe in K\x94penick"}}));
        station.write("SEP94.CNT",
                      first_version_of(file_of(sample_log({{"G4XY/P", "IO91WM"}, {"DL1ABC", "JO62QM"}}))));
    }

    // A fatal assertion cannot be used in a constructor, so the conversion is checked here.
    void SetUp() override { ASSERT_EQ(run_command({"./renovix"}).status, 0); }

    /// What RESOLVA writes for the entry of its export menu, with all its proposals accepted.
    std::string exported_by_resolva(int entry, const std::string& name)
    {
        terminal_session resolva({"./resolva", "SEP94.DES"});
        EXPECT_TRUE(resolva.wait_for("Import/Export..."));
        resolva.press(key::up, 3);
        resolva.type("\r");
        resolva.press(key::down, entry);
        resolva.type("\r\r\r");
        EXPECT_TRUE(resolva.wait_until([&] { return station.exists(name); }));
        auto lines = station.read(name);
        // With the file removed, tabulox has to write its own under the same name, and the
        // comparison cannot meet resolva's lines twice.
        station.remove(name);
        return lines;
    }

    station_directory station;
};

TEST_F(moving_in, the_oldest_station_list_ends_up_in_the_browser)
{
    ASSERT_EQ(run_command({"./migralo"}).status, 0);
    terminal_session resolva({"./resolva", "reorg"});
    ASSERT_TRUE(resolva.wait_for("OK:2"));
    resolva.type("\r");
    ASSERT_EQ(resolva.wait_for_exit(), 0);

    terminal_session rostrix({"./rostrix"});
    ASSERT_TRUE(rostrix.wait_for("Browse..."));
    rostrix.type("\r");
    EXPECT_TRUE(rostrix.wait_for("Uwe in Köpenick"));
    rostrix.press(key::down);
    EXPECT_TRUE(rostrix.wait_for("Tea at five"));
    EXPECT_TRUE(rostrix.wait_for("IO91WM"));
}

TEST_F(moving_in, a_first_version_log_opens_in_the_logger)
{
    // The last contest is a different one, so the log on the screen shows that the argument comes
    // first.
    station.write("LASTCONT.QX", "\\LOGS\\SAMPLE\\SAMPLE.DES");
    terminal_session tarvolin({"./tarvolin", "SEP94.DES"});
    ASSERT_TRUE(tarvolin.wait_for_row(0, "DL0TST  JO31AB"));
    tarvolin.type("\r");
    EXPECT_TRUE(tarvolin.wait_for("14:00│G4XY/P       │ 59 001│ 59 001│IO91WM│"));
    EXPECT_TRUE(tarvolin.wait_for("14:00│DL1ABC       │ 59 002│ 59 001│JO62QM│"));
}

TEST_F(moving_in, tabulox_and_resolva_export_the_same_lines)
{
    const auto sdf = exported_by_resolva(0, "SEP94.SDF");
    const auto csv = exported_by_resolva(1, "SEP94.CSV");
    // Makes sure that there are real lines to compare, since two empty files would be equal too.
    ASSERT_THAT(csv, HasSubstr("DL1ABC"));

    run_command({"./tabulox", "-D:", "sep94"});
    run_command({"./tabulox", "-CSV", "sep94"});
    EXPECT_EQ(station.read("SEP94.SDF"), sdf);
    EXPECT_EQ(station.read("SEP94.CSV"), csv);
}

} // namespace
} // namespace support
