/*
 * Prints the log, the summary sheet or both, and checks what reaches the printer's file or a file
 * beside the log. print() starts the program and goes as far as the output name; the log alone is
 * then printed at once, while a sheet first opens a form that the test fills in, prints or leaves.
 * The entries of that form are kept in TEST01.DAT, apart from the printout, so each of the two can
 * fail without the other. The printer's file is added to, whereas a named file is replaced.
 */
#include "output_test.h"
#include "support/scoped_variable.h"

#include <filesystem>
#include <functional>

namespace evaluation {
namespace {

using testing::StartsWith;
using namespace std::string_literals;
using call = support::fake_disk::call;

class log_print : public output_test {
protected:
    // Both enums are handed to pick as menu rows, so the order of their values has to match the
    // menus.
    enum papers { summary_sheet, log, both };
    enum quality { ascii_only, nlq, draft };

    void print(papers wanted, quality how, const std::string& name)
    {
        start_resolva();
        choose("Print log...");
        pick(wanted);
        pick(how);
        type(name + '\r');
    }

    void press_print_button()
    {
        // Counts backwards from the first field of the form. A single step back, as another test
        // shows, ends on the button that leaves the sheet without printing.
        press(key::shift_tab, 2);
        type("\r");
    }
};

TEST_F(log_print, a_name_is_a_printer_or_a_file_beside_the_log)
{
    // An empty name or lpt1 means the printer. A bare name goes to LOGS and gets .ASC for plain
    // text or .PRN for printer codes, while a leading backslash puts it in the root and a typed
    // extension is kept.
    const struct {
        quality how;
        const char* typed;
        const char* file;
        const char* start;
    } cases[] = {
        {ascii_only, "", "LPT1.PRN", "    "},
        {nlq, "lpt1", "LPT1.PRN", "\x1B~\x01\x1B#\x1Bx1 "},
        {ascii_only, "entry", "LOGS/ENTRY.ASC", "    "},
        {draft, "entry", "LOGS/ENTRY.PRN", "\x1B~\x01\x1B#\x1Bx0 "},
        {ascii_only, "\\entry.txt", "ENTRY.TXT", "    "},
    };
    for (const auto& [how, typed, file, start] : cases) {
        // Printouts are added to this file, so the one of the case before would otherwise still
        // stand at its start.
        files.remove("LPT1.PRN");
        print(log, how, typed);
        EXPECT_THAT(files.read(file), StartsWith(start)) << file;
        EXPECT_THAT(files.read(file), HasSubstr("08.09.24 02:15  G3CCC")) << file;
        EXPECT_EQ(screen.row(24), " ESC - back");
    }
}

TEST_F(log_print, the_configuration_chooses_the_printers_language_and_what_is_repeated)
{
    configure("PRINTER_TYPE=1\nALWAYS_DATE=0");
    print(log, nlq, "");
    EXPECT_THAT(printed(), StartsWith("\x1B&l0O"));
    // With ALWAYS_DATE=0, blanks stand where the date would be repeated.
    EXPECT_THAT(printed(), HasSubstr("\n               15:30  DL2BBB/P"));
}

TEST_F(log_print, the_summary_sheet_keeps_its_entries_for_the_next_time)
{
    print(both, draft, "entry");
    // The form corrects what is typed: 0x1 becomes 01 and small letters in the class, the club and
    // the S)ingle field become capitals. The file keeps another order than the form, with 0.5 and
    // Preamp at its end, and holds the ü as the single byte 0x81.
    type("Field day\r7.9.24\r0x1\ra\rz1234\rs\rJürgen\rStreet\rCity\rTx\rRx\rPreamp\rYagi\r0.5\r12\r850\r\r");
    EXPECT_EQ(files.read("LOGS/TEST01.DAT"),
              "Field day\r\n7.9.24\r\n01\r\nA\r\nZ1234\r\nS\r\nJ\x81rgen\r\nStreet\r\n"
              "City\r\nTx\r\nRx\r\nYagi\r\n12\r\n850\r\n0.5\r\nPreamp\r\n");
    const auto first = files.read("LOGS/ENTRY.PRN");
    // A form feed parts the sheet from the log, which begins with its own printer codes.
    EXPECT_THAT(first, HasSubstr("Signature\r\n\f\x1B~\x01\x1B#\x1Bx0 "));

    print(both, draft, "again");
    EXPECT_EQ(screen.row(5), " licence class A     Club Z1234     S)ingle/M)ulti   S");
    // With the entries read back, one Return is enough to print, and the result must equal the
    // first printout byte for byte.
    type("\r");
    EXPECT_EQ(files.read("LOGS/AGAIN.PRN"), first);
}

TEST_F(log_print, entries_that_are_there_but_cannot_be_read_are_said_and_left_as_they_are)
{
    const auto kept = "Field day\r\n7.9.24\r\n"s;
    // A missing file is the normal first time and is passed over in silence. One that is barred, a
    // directory or a link to nothing is there but can't be read, and only these three are said.
    const struct {
        std::function<void()> prepare;
        bool is_said;
    } cases[] = {
        {[] {}, false},
        {[&] {
             files.write("LOGS/TEST01.DAT", kept);
             disk.forbid_reading("LOGS/TEST01.DAT");
         },
         true},
        {[&] { std::filesystem::create_directory(files.path("LOGS/TEST01.DAT")); }, true},
        {[&] { std::filesystem::create_symlink("GONE.DAT", files.path("LOGS/TEST01.DAT")); }, true},
    };
    for (const auto& [prepare, is_said] : cases) {
        prepare();
        // symlink_status looks at the link itself; status would follow it and report the dangling
        // link as not found.
        const auto before = std::filesystem::symlink_status(files.path("LOGS/TEST01.DAT")).type();
        files.remove("LPT1.PRN");
        print(summary_sheet, ascii_only, "");
        if (is_said)
            acknowledge("Error", "\\LOGS\\TEST01.DAT cannot be read!");
        press_print_button();
        EXPECT_THAT(printed(), HasSubstr("Signature"));
        // The ban on reading must end here, or the check of the kept bytes would fail as well.
        disk.mend();
        if (is_said) {
            EXPECT_EQ(std::filesystem::symlink_status(files.path("LOGS/TEST01.DAT")).type(), before);
            if (before == std::filesystem::file_type::regular) {
                EXPECT_EQ(files.read("LOGS/TEST01.DAT"), kept);
            }
        } else {
            EXPECT_TRUE(files.exists("LOGS/TEST01.DAT"));
        }
        std::filesystem::remove_all(files.path("LOGS/TEST01.DAT"));
        type("\x1B");
    }
}

TEST_F(log_print, a_summary_sheet_that_is_left_writes_nothing_but_the_log_still_prints)
{
    files.write("LOGS/ENTRY.ASC", "earlier");
    print(summary_sheet, ascii_only, "entry");
    press(key::shift_tab);
    type("\r");
    EXPECT_EQ(files.read("LOGS/ENTRY.ASC"), "earlier");

    print(both, ascii_only, "entry");
    // Escape in a half-filled form drops the sheet and its entries, but the log asked for along
    // with it is still printed.
    type("Field day\x1B");
    EXPECT_THAT(files.read("LOGS/ENTRY.ASC"),
                testing::AllOf(HasSubstr("final score"), Not(HasSubstr("Signature"))));
    EXPECT_FALSE(files.exists("LOGS/TEST01.DAT"));
}

TEST_F(log_print, the_sheet_is_printed_even_if_its_entries_cannot_be_kept)
{
    print(summary_sheet, ascii_only, "");
    // The entries are written before the printout, so the single fault falls on TEST01.DAT and the
    // printing after it succeeds.
    disk.fail_once(call::write);
    press_print_button();
    acknowledge("Error", "TEST01.DAT cannot be written!");
    EXPECT_THAT(printed(), HasSubstr("Signature"));
}

TEST_F(log_print, an_output_that_cannot_be_had_is_refused_before_the_dialog)
{
    const auto contest_before = files.read("LOGS/TEST01.CNT") + files.read("LOGS/TEST.DES");
    // A printer that is not there, or leads to a data file, can't be printed on, as one that fails.
    const support::scoped_variable lpt1("TARVOLIN_LPT1", files.path("LOGS/TEST.DES"));
    for (const auto& [name, complaint] :
         {std::pair{"lpt2", "Can't print on LPT2!"},
          {"prn", "Can't print on LPT1!"},
          {"\\nowhere\\entry", "File cannot be opened!"},
          {"\b\b\b", "File cannot be opened!"},
          {"test01.cnt", "TEST01.CNT belongs to the contest!"},
          {"\\logs\\..\\logs\\test.des", "TEST.DES belongs to the contest!"}}) {
        // Asks for both papers, so that the form would open if the output were accepted. The menu
        // seen on row 8 after the box shows that it did not.
        print(both, ascii_only, name);
        acknowledge("Error", complaint);
        EXPECT_THAT(screen.row(8), HasSubstr("Print summary sheet"));
    }
    EXPECT_EQ(files.read("LOGS/TEST01.CNT") + files.read("LOGS/TEST.DES"), contest_before);
}

TEST_F(log_print, a_failed_write_is_said_and_leaves_the_earlier_file)
{
    files.write("LOGS/ENTRY.ASC", "earlier");
    // Stays in force over both rounds, so first the named file and then the printer meet it.
    disk.fail_from(call::write);
    for (const auto& [name, complaint] :
         {std::pair{"entry", "ENTRY.ASC cannot be written!"}, {"", "Can't print on LPT1!"}}) {
        print(log, ascii_only, name);
        acknowledge("Error", complaint);
    }
    EXPECT_EQ(files.read("LOGS/ENTRY.ASC"), "earlier");
}

TEST_F(log_print, a_printout_that_cannot_be_taken_off_the_printers_file_again_is_said_to_stay_in_part)
{
    files.write("LPT1.PRN", "earlier");
    // print() can't be used here: the fault has to be armed after the menus and before the Return
    // that starts the printing.
    start_resolva();
    choose("Print log...");
    pick(log);
    pick(ascii_only);
    // The file is opened with two calls, the printout added, and then nothing more reaches the disk.
    disk.fail_from(call::any, 2);
    type("\r");
    acknowledge("Error", "Can't print on LPT1! Part of it stays in the file.");
    EXPECT_THAT(printed(), StartsWith("earlier"));
    EXPECT_GT(printed().size(), std::string("earlier").size());
}

} // namespace
} // namespace evaluation
