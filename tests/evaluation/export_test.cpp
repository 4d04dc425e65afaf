/*
 * Drives the export dialog by keystrokes and then looks at the file, the screen or the printer's
 * output. export_as goes as far as the name; a test then picks a delimiter, which starts the
 * writing, or acknowledges the box that refuses the name. A target is therefore judged when its
 * name is taken and again when it is written, and some tests arm a disk fault or swap a link
 * between these two steps. What was there before a refused or failed export has to survive it.
 */
#include "output_test.h"

namespace evaluation {
namespace {

using testing::StartsWith;

class exports : public output_test {
protected:
    // The values are handed to pick as rows of the format menu, so their order must follow that
    // menu.
    enum format { sdf, csv };

    // Ends with the delimiter menu or an error box open, and the caller has to go on from there.
    // An empty name accepts the proposal, which is the band's file name with the extension of the
    // format: LOGS/TEST01.SDF or LOGS/TEST01.CSV.
    void export_as(format wanted, const std::string& name)
    {
        choose("Import/Export...");
        pick(wanted);
        type(name + '\r');
    }
};

TEST_F(exports, each_delimiter_of_the_menu_reaches_the_file)
{
    // Row 4 asks for a character: a small t is taken literally and gives NummertStdt, while a
    // capital T gives a tab. The other rows ask nothing, so no keys follow them.
    const struct {
        format wanted;
        int row;
        const char* typed;
        const char* start;
    } cases[] = {
        {sdf, 0, "", "   1:15:00:OE1AAA "}, {csv, 0, "", "Nummer;Std;"},   {csv, 1, "", "Nummer\tStd\t"},
        {csv, 2, "", "Nummer Std "},        {csv, 3, "", "Nummer  Std M"}, {csv, 4, "t\r", "NummertStdt"},
        {csv, 4, "T\r", "Nummer\tStd\t"},
    };
    for (const auto& [wanted, row, typed, start] : cases) {
        export_as(wanted, "");
        pick(row);
        type(typed);
        EXPECT_THAT(files.read(wanted == sdf ? "LOGS/TEST01.SDF" : "LOGS/TEST01.CSV"), StartsWith(start));
        EXPECT_THAT(screen.text(), Not(HasSubstr("Export contest")));
    }
}

TEST_F(exports, a_long_path_with_a_dot_scrolls_inside_the_window_and_keeps_its_directory)
{
    // The dot in the directory must not be taken for the start of the extension, or the proposal
    // would lose its directory. Only the last 25 characters of the name fit behind the arrow in
    // the 31 cells checked below.
    const std::string folder = "contests.2024/region-1-vhf-in-september/";
    files.write(folder + "SEP.DES", "144 MHz = SEP01.CNT\n");
    files.write(folder + "SEP01.CNT", files.read("LOGS/TEST01.CNT"));
    start_resolva({files.path(folder + "SEP.DES")});
    choose("Import/Export...");
    pick(csv);
    EXPECT_EQ(screen.at(40, 5, 31), "█ ◄hf-in-september/SEP01.CSV  █");
    // The first Return accepts the proposal, the second the first delimiter, the semicolon.
    type("\r\r");
    EXPECT_THAT(files.read(folder + "SEP01.CSV"), HasSubstr("3;02;15;G3CCC; 59003; 59 001;IO91WM;"));
}

TEST_F(exports, a_cancelled_or_failed_export_leaves_the_earlier_file)
{
    files.write("LOGS/TEST01.CSV", "earlier");
    export_as(csv, "");
    // Escape leaves the delimiter menu; the next attempt picks row 4 and gives no character. One
    // comparison at the end covers all the attempts, since nothing in between puts the file back.
    type("\x1B");
    export_as(csv, "");
    pick(4);
    type("\r");

    export_as(csv, "");
    // Armed after the name is accepted, so that the fault hits the writing and not the check of
    // the name.
    disk.fail_once(support::fake_disk::call::sync);
    pick(0);
    acknowledge("Error", "TEST01.CSV cannot be written!");
    EXPECT_EQ(files.read("LOGS/TEST01.CSV"), "earlier");

    export_as(csv, "\\nowhere\\log.csv");
    acknowledge("Error", "File \\NOWHERE\\LOG.CSV cannot be opened!");
}

TEST_F(exports, neither_data_files_nor_programs_are_replaced)
{
    files.write("LOGS/other.cnt", "another contest");
    files.write("STATIONS.DBF", "stations");
    files.write("qsl", "\177ELF");
    files.write("LOGS/TEST01.DAT", "Field day\r\n7.9.24\r\n");
    files.write("ALARM.WAV", "RIFF");
    files.write("LOGS/LOCKED.CNT", "a contest that may not be read");
    // Its contents can't be looked at, yet it has to be refused like the contest above that can be
    // read. The ban must be lifted by mend() before the comparison at the end.
    disk.forbid_reading("LOGS/LOCKED.CNT");
    for (const auto& [name, complaint] : {std::pair{"logs\\test01.cnt", "TEST01.CNT belongs to the contest!"},
                                          {"logs\\other.cnt", "OTHER.CNT must not be replaced!"},
                                          {"logs\\locked.cnt", "LOCKED.CNT must not be replaced!"},
                                          {"config.qx", "CONFIG.QX must not be replaced!"},
                                          {"stations.dbf", "STATIONS.DBF must not be replaced!"},
                                          {"qsl", "QSL must not be replaced!"},
                                          {"logs\\test01.dat", "TEST01.DAT must not be replaced!"},
                                          {"alarm.wav", "ALARM.WAV must not be replaced!"}}) {
        export_as(sdf, name);
        acknowledge("Error", complaint);
        EXPECT_THAT(screen.text(), Not(HasSubstr("Delimiter"))) << name;
    }
    disk.mend();
    EXPECT_EQ(files.read("LOGS/LOCKED.CNT"), "a contest that may not be read");
    EXPECT_EQ(files.read("LOGS/TEST01.DAT"), "Field day\r\n7.9.24\r\n");
    EXPECT_EQ(files.read("ALARM.WAV"), "RIFF");
}

TEST_F(exports, a_link_is_judged_by_the_file_it_leads_to)
{
    namespace fs = std::filesystem;
    files.write("LOGS/other.cnt", "another contest");
    files.write("LOGS/OTHER.DES", "144 MHz = OTHER.CNT\r\n");
    files.write("qsl", "\177ELF");
    // Makes a chain of two links, OUT.SDF to SETTINGS to CONFIG.QX, so that following a single
    // step isn't enough.
    fs::create_symlink("../CONFIG.QX", files.path("LOGS/SETTINGS"));
    const auto link = files.path("LOGS/OUT.SDF");
    for (const auto& [target, complaint] : {std::pair{"other.cnt", "OUT.SDF must not be replaced!"},
                                            {"OTHER.DES", "OUT.SDF must not be replaced!"},
                                            {"../CONFIG.QX", "OUT.SDF must not be replaced!"},
                                            {"../qsl", "OUT.SDF must not be replaced!"},
                                            {"TEST01.CNT", "OUT.SDF belongs to the contest!"},
                                            {"SETTINGS", "OUT.SDF must not be replaced!"},
                                            {"GONE.SDF", "File \\LOGS\\OUT.SDF cannot be opened!"}}) {
        // Removes the link itself and not its target; in the first round there is none, which is
        // no error.
        fs::remove(link);
        fs::create_symlink(target, link);
        const auto before = files.snapshot();
        export_as(sdf, "\\logs\\out.sdf");
        acknowledge("Error", complaint);
        EXPECT_EQ(files.snapshot(), before) << target;
        EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == target) << target;
    }
}

TEST_F(exports, a_link_turned_to_a_log_after_its_name_was_taken_is_not_written_through)
{
    namespace fs = std::filesystem;
    files.write("LOGS/other.cnt", "another contest");
    files.write("LOGS/NOTES.TXT", "notes");
    const auto link = files.path("LOGS/OUT.CSV");
    fs::create_symlink("NOTES.TXT", link);
    export_as(csv, "\\logs\\out.csv");
    // The name was accepted while the link led to plain notes. Now it leads to a log, and picking
    // the delimiter has to fail instead of relying on the first check.
    fs::remove(link);
    fs::create_symlink("other.cnt", link);
    pick(0);
    acknowledge("Error", "OUT.CSV cannot be written!");
    EXPECT_EQ(files.read("LOGS/other.cnt"), "another contest");
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(exports, prn_is_the_printer)
{
    export_as(csv, "prn");
    pick(0);
    EXPECT_THAT(printed(), StartsWith("Nummer;"));
}

} // namespace
} // namespace evaluation
