#include "utility_test.h"

namespace {

namespace fs = std::filesystem;

/// A program whose output is a link, and what it says when it refuses to write through it.
struct writer {
    const char* name;
    int (*program)(const platform::arguments&);
    platform::arguments words;
    const char* link;
    /// Nothing where the program writes only what is not there yet, and a link to a file is that file.
    const char* complaint;
    void (*arrange)(support::station_directory&) = [](support::station_directory&) {};
};

void PrintTo(const writer& tried, std::ostream* out)
{
    *out << tried.name;
}

void with_voxlist(support::station_directory& /*files*/)
{
    utilities::voxlist({"-A", "SEP94.CNT", "940903", "2m"});
}

void with_station_list(support::station_directory& files)
{
    files.write("STATIONS.QX", support::sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));
    utilities::renovix({});
}

// clang-format off
const writer writers[] = {
    {"tabulox", utilities::tabulox, {"SEP94", "OUT"}, "OUT.SDF", "Datei OUT.SDF kann nicht erzeugt werden!"},
    {"voxlist", utilities::voxlist, {"-A", "SEP94.CNT", "940903", "2m"}, "VOXLIST.BAK",
     "Could not write file VOXLIST.BAK!", with_voxlist},
    {"qsl", utilities::qsl, {"-SET"}, "PRINTER.QX", "Datei PRINTER.QX kann nicht geschrieben werden!"},
    {"migralo", utilities::migralo, {}, "STATIONS.NFO", "Could not open file STATIONS.NFO!", with_station_list},
    {"renovix", utilities::renovix, {}, "NEW.DES", nullptr},
};
// clang-format on

class linked_output : public utility_test, public testing::WithParamInterface<writer> {
protected:
    linked_output()
    {
        const auto log = log_of({{"DL1ABC", "JO62QM"}});
        files.write("SEP94.CNT", log);
        files.write("SEP94.DES", "TITLE September\r\nDATE 030994\r\n144 MHz = SEP94.CNT\r\n");
        files.write("OTHER.CNT", log);
        files.write("OTHER.DES", "TITLE Other\r\nDATE 030994\r\n144 MHz = OTHER.CNT\r\n");
        files.write("CONFIG.QX", "DEFAULTCALL=DL0TST\r\n");
        files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
        fs::create_symlink("CONFIG.QX", files.path("SETTINGS"));
        tried.arrange(files);
        // A log that RENOVIX gives a contest file.
        files.write("NEW.CNT", log);
    }

    const writer& tried = GetParam();
};

TEST_P(linked_output, leaves_a_data_file_at_the_end_of_the_link_and_the_link_as_they_are)
{
    // The logs, contest files and settings that a link could lead to, through another link, or nowhere.
    for (const auto* target : {"OTHER.CNT", "OTHER.DES", "CONFIG.QX", "SEP94.CNT", "SETTINGS", "GONE.CNT"}) {
        const auto link = files.path(tried.link);
        fs::remove(link);
        fs::create_symlink(target, link);
        const auto before = files.snapshot();
        input.pending = "216\n10\n20\n30\n40\n50\n60\n890\n400\n25\n";

        run(tried.program, tried.words);
        if (tried.complaint != nullptr) {
            EXPECT_THAT(said, HasSubstr(tried.complaint)) << target;
        }
        EXPECT_EQ(files.snapshot(), before) << target;
        EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == target) << target;
    }
}

INSTANTIATE_TEST_SUITE_P(, linked_output, testing::ValuesIn(writers), testing::PrintToStringParamName());

using own_file = utility_test;

TEST_F(own_file, a_link_to_a_file_of_the_same_name_elsewhere_is_written_through)
{
    files.write("shared/PRINTER.QX", "");
    fs::create_symlink("shared/PRINTER.QX", files.path("PRINTER.QX"));
    input.pending = "216\n10\n20\n30\n40\n50\n60\n890\n400\n25\n";

    EXPECT_EQ(run(utilities::qsl, {"-SET"}), 0);
    EXPECT_THAT(files.read("shared/PRINTER.QX"), StartsWith("216\r\n"));
    EXPECT_TRUE(fs::is_symlink(files.path("PRINTER.QX")));
}

} // namespace
