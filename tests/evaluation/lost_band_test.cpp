/*
 * Takes a band's contest file away or spoils it and checks that the jobs which need the band stop
 * at the error box. The first test uses the contest's only band, so no band list comes up; the
 * second adds bands to make the list open and picks the one in brackets. Tables of damages and
 * menu paths are crossed, and a round compares the screen, the selected entry and a snapshot of
 * the files after the box is closed. The file has to be put back or cleared between rounds, since
 * the damage is real.
 */
#include "output_test.h"

#include <filesystem>
#include <functional>

namespace evaluation {
namespace {

class lost_band : public output_test {};

TEST_F(lost_band, no_output_goes_on_after_its_file_is_said_to_be_gone_or_no_contest_file)
{
    // Kept, so that the label menu writes nothing of its own.
    files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
    const auto band_file = files.read("LOGS/TEST01.CNT");
    const auto path = files.path("LOGS/TEST01.CNT");
    // The bytes are copied into the inner lambda because it runs long after the argument is gone;
    // a reference would dangle.
    const auto damage_to = [&](const std::string& bytes) {
        return [&, bytes] { files.write("LOGS/TEST01.CNT", bytes); };
    };
    // The first two make the band unlisted at a start, so they are tried only while the program is
    // running. The other five are tried both ways, which makes twelve states over six outputs, or
    // 72 runs.
    const struct {
        std::function<void()> damage;
        const char* said;
        /// Whether the band is still listed when RESOLVA starts with its file so.
        bool listed;
    } damages[] = {
        {[&] { files.remove("LOGS/TEST01.CNT"); }, "\\LOGS\\TEST01.CNT not found!", false},
        {[&] {
             files.remove("LOGS/TEST01.CNT");
             std::filesystem::create_directory(path);
         },
         "\\LOGS\\TEST01.CNT cannot be read!", false},
        {damage_to(""), "\\LOGS\\TEST01.CNT is no contest file!", true},
        {damage_to("C"), "\\LOGS\\TEST01.CNT is no contest file!", true},
        {damage_to(band_file.substr(0, 114)), "\\LOGS\\TEST01.CNT is no contest file!", true},
        {damage_to("no contest file\r\n"), "\\LOGS\\TEST01.CNT is no contest file!", true},
        {damage_to("CNT1" + band_file.substr(4)), "\\LOGS\\TEST01.CNT is no contest file!", true},
    };
    // The export accepts its file name before the band is read, hence the second Return; the box
    // then comes in place of the delimiter menu.
    const struct {
        const char* entry;
        /// Down so often in the menu that opens, then these keys, and the band is read.
        int downs;
        const char* typed;
        /// What would come next, had the band been read.
        const char* next;
        /// The menu that is back after the box.
        const char* menu;
    } outputs[] = {
        {"Print log...", 0, "", "Print summary sheet", "Load contest..."},
        {"Import/Export...", 0, "\r\r", " Delimiter ", "Load contest..."},
        {"Import/Export...", 1, "\r\r", " Delimiter ", "Load contest..."},
        {"Print QSL-labels...", 2, "\r", "MHZ-Band:", "Print \"TNX QSL\"..."},
        {"Print QSL-labels...", 3, "\r\r", "Call:", "Print \"TNX QSL\"..."},
        {"Statistics...", 0, "", "Countries", "Load contest..."},
    };
    for (const auto& [damage, said, listed] : damages) {
        for (const bool before_start : {false, true}) {
            if (before_start && !listed)
                continue;
            for (const auto& [entry, downs, typed, next, menu] : outputs) {
                // Needed before the write because an earlier damage may have left a directory of
                // that name, which can't be written as a file.
                std::filesystem::remove(path);
                files.write("LOGS/TEST01.CNT", band_file);
                if (before_start)
                    damage();
                start_resolva();
                if (!before_start)
                    damage();
                // Taken after the damage, so that only what the output itself changes would show.
                const auto before = files.snapshot();
                choose(entry);
                press(key::down, downs);
                type(typed);
                // Stops the test here, as the Return below is meant for this box and would start
                // something else without it.
                ASSERT_THAT(screen.row(8), HasSubstr(said)) << entry;
                type("\r");
                EXPECT_THAT(screen.text(), Not(HasSubstr(next))) << entry << ' ' << said;
                EXPECT_THAT(screen.text(), HasSubstr(menu)) << entry << ' ' << said;
                EXPECT_EQ(selected_entry(), entry);
                EXPECT_EQ(files.snapshot(), before) << entry << ' ' << said;
            }
        }
    }
}

TEST_F(lost_band, one_listed_in_brackets_is_said_as_its_load_would_say_it_and_taken_once_its_file_can_be_read)
{
    files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
    const auto band_file = files.read("LOGS/TEST01.CNT");
    files.write("LOGS/TEST03.CNT", band_file);
    // TEST03 gives the contest a second band that can be read. With just one, that band would be
    // used at once and the list with LOST in it would never open.
    files.write("LOGS/TEST.DES", files.read("LOGS/TEST.DES") + "432 MHz = LOST\r\n1.3 GHz = TEST03\r\n");
    const auto path = files.path("LOGS/LOST.CNT");
    // Applied after the start, when the band is already in brackets. The box must tell what is
    // wrong with the file now, not what was found at the start.
    const std::pair<std::function<void()>, const char*> losses[] = {
        {[] {}, "\\LOGS\\LOST.CNT not found!"},
        {[&] { std::filesystem::create_directory(path); }, "\\LOGS\\LOST.CNT cannot be read!"},
        {[&] { files.write("LOGS/LOST.CNT", "C"); }, "\\LOGS\\LOST.CNT is no contest file!"},
    };
    // For the stations database the sign of success is itself a complaint: STATIONS.DBF is missed
    // only after the band has been taken.
    const struct {
        const char* entry;
        /// Down so often in the menu that opens, then these keys, and the bands are listed.
        int downs;
        const char* typed;
        /// What comes once the band is taken.
        const char* next;
        /// The menu that is back after the box.
        const char* menu;
    } jobs[] = {
        {"Statistics...", 0, "", "Countries", "Load contest..."},
        {"Print log...", 0, "", "Print summary sheet", "Load contest..."},
        {"Import/Export...", 0, "\r", "filename", "Load contest..."},
        {"Import/Export...", 1, "\r", "filename", "Load contest..."},
        {"Print QSL-labels...", 2, "\r", "MHZ-Band:", "Print \"TNX QSL\"..."},
        {"Print QSL-labels...", 3, "\r", "MHz-Band:", "Print \"TNX QSL\"..."},
        {"Stations database", 1, "\r", "STATIONS.DBF not found!", "Browse..."},
    };
    const auto list_bands = [&](const char* entry, int downs, const char* typed) {
        choose(entry);
        press(key::down, downs);
        type(typed);
        // Confirms that the band is still in brackets and on the second row, which the single Down
        // below relies on.
        EXPECT_EQ(screen.at(60, 6, 16), "\u2588(432 MHz)     \u2588") << entry;
        press(key::down);
        type("\r");
    };
    for (const auto& [entry, downs, typed, next, menu] : jobs) {
        for (const auto& [lose, said] : losses) {
            std::filesystem::remove_all(path);
            start_resolva();
            lose();
            const auto before = files.snapshot();
            list_bands(entry, downs, typed);
            ASSERT_THAT(screen.row(8), HasSubstr(said)) << entry;
            type("\r");
            EXPECT_THAT(screen.text(), Not(HasSubstr(next))) << entry << ' ' << said;
            EXPECT_THAT(screen.text(), HasSubstr(menu)) << entry << ' ' << said;
            EXPECT_EQ(selected_entry(), entry);
            EXPECT_EQ(files.snapshot(), before) << entry << ' ' << said;
        }

        std::filesystem::remove_all(path);
        start_resolva();
        // Written after the start, so the list still shows the brackets, yet the choice has to
        // read the file as it is now.
        files.write("LOGS/LOST.CNT", band_file);
        list_bands(entry, downs, typed);
        EXPECT_TRUE(ever_showed(next)) << entry;
    }

    // Found from then on: listed as such, and shown in the overview.
    std::filesystem::remove_all(path);
    start_resolva();
    EXPECT_EQ(screen.row(22), " 432 MHz : <Not found: \\LOGS\\LOST.CNT>");
    files.write("LOGS/LOST.CNT", band_file);
    // Taking the band once is what updates the program's view of it. Without a restart, the
    // overview then shows its totals and the list drops the brackets.
    list_bands("Statistics...", 0, "");
    type("\x1B");
    EXPECT_EQ(screen.row(22), " 432 MHz :   1769 points,   3 QSOs,  3 Cnts.,   3 Squares  (DL0TST JO31AB)");
    choose("Statistics...");
    EXPECT_EQ(screen.at(60, 6, 16), "\u2588432 MHz       \u2588");
}

} // namespace
} // namespace evaluation
