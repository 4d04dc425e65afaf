/*
 * Checks the main menu, the overview of the contest below it, and the ways a contest is chosen:
 * the command line, LASTCONT.QX, a typed name or the chooser. Contest files are written first and
 * the program is started on them, because the overview is read from fixed screen rows. A contest
 * that loads is remembered in LASTCONT.QX, while one that is refused must leave both the screen
 * and that file as they were.
 */
#include "core/log_format.h"
#include "core/text.h"
#include "evaluation/resolva_test.h"

namespace evaluation {
namespace {

using main_menu = resolva_test;
using testing::StartsWith;

TEST_F(main_menu, the_first_screen_shows_the_menu_and_the_current_contest)
{
    install_contest({{"DL1ABC", "JO62QM"}, {"OE1ABC", "JN88EE"}});
    // Adds a band without a file, so the overview has to show one row with totals and one with the
    // missing path.
    files.write("LOGS/TEST.DES", files.read("LOGS/TEST.DES") + "432 MHz = GONE\r\n");
    start_resolva();

    EXPECT_EQ(screen.row(0), "                        Resolva/Evaluation v1.50a, 960413");
    EXPECT_EQ(screen.row(4), "     █ Create new contest..█");
    EXPECT_EQ(screen.row(7), "     █─────────────────────█");
    EXPECT_EQ(screen.at(0, 19, 3), "───");
    EXPECT_EQ(screen.row(20), " Field day, 070924");
    EXPECT_EQ(screen.row(21), " [\\LOGS\\TEST.DES]");
    EXPECT_EQ(screen.row(22), " 144 MHz :   1339 points,   2 QSOs,  2 Cnts.,   2 Squares  (DL0TST JO31AB)");
    EXPECT_EQ(screen.row(23), " 432 MHz : <Not found: \\LOGS\\GONE.CNT>");
    EXPECT_EQ(screen.cursor(), std::pair(-1, -1));
}

TEST_F(main_menu, the_bar_skips_the_lines_and_only_quit_or_alt_x_ends_the_program)
{
    start_resolva();
    EXPECT_EQ(screen.row(23), " <No band defined>");
    press(key::up, 2);
    EXPECT_EQ(selected_entry(), "Stations database");
    // Escape must not end the program here; the choice of the next line would find no menu
    // otherwise.
    type("\x1B");
    choose("Quit programme");
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(screen_is_taken());

    start_resolva();
    press(key::alt_x);
    EXPECT_FALSE(running());
}

TEST_F(main_menu, the_command_line_names_the_contest_and_overrides_the_configuration)
{
    configure("SVGA=0x6A");
    files.write("my.logs/OTHER.DES", "TITLE Other\nDATE 010125\n");
    // The second of the two names is the one loaded. The dot in my.logs doesn't count as an
    // extension, so .DES is still added, and only the file name is put in capitals.
    start_resolva({"first", "my.logs/other"});
    EXPECT_EQ(screen.row(22), " [my.logs/OTHER.DES]");
    EXPECT_EQ(output(), "\n----------------------------------------\nResolva/Evaluation v1.50a, 960413\n"
                        "----------------------------------------\n\nVGA, 800x600-Mode 0x6A\nOS: DOS\n\n");

    // The switch overrides SVGA=0x6A from the configuration, so the mode disappears from the
    // output. Switches are known in small and capital letters.
    start_resolva({"-nosvga", "-NOLOGO"});
    EXPECT_THAT(output(), testing::EndsWith("\n\nVGA\nOS: DOS\n\n"));
}

TEST_F(main_menu, many_bands_on_a_short_screen_leave_the_menu_whole)
{
    set_adapter(platform::adapter_kind::text_only, {.rows = 24});
    install_contest({});
    // The menu is recorded with a contest of a single band and serves as the pattern for the
    // crowded screen below.
    start_resolva();
    std::vector<std::string> menu;
    for (int y = 2; y <= 15; ++y)
        menu.push_back(screen.at(0, y, 30));

    std::string bands;
    for (int band = 1; band <= 30; ++band)
        bands += core::format("Band %d = TEST01\n", band);
    files.write("LOGS/TEST.DES", bands);
    start_resolva();
    for (int y = 2; y <= 15; ++y)
        EXPECT_EQ(screen.at(0, y, 30), menu[y - 2]);
    // The blank after the number matters: without it, Band 1 would also be found in Band 10.
    for (int band = 1; band <= 12; ++band)
        EXPECT_THAT(screen.text(), HasSubstr(core::format("Band %d ", band)));
}

TEST_F(main_menu, bands_that_find_no_row_are_counted_on_the_last_one)
{
    // `rows` is the number of bands that fit on a screen of so many lines. On 24 lines, 18 bands
    // are all shown; with 19, the last place is given to the message, so band 18 loses its row too
    // and the message counts two.
    for (const auto& [lines, rows] : {std::pair{24, 18}, {25, 19}, {50, 43}}) {
        set_adapter(platform::adapter_kind::text_only, {.rows = lines});
        install_contest({});
        for (const int count : {rows, rows + 1}) {
            std::string bands;
            for (int band = 1; band <= count; ++band)
                bands += core::format("Band %d = TEST01\n", band);
            files.write("LOGS/TEST.DES", bands);
            start_resolva();
            EXPECT_THAT(screen.text(), HasSubstr(core::format("Band %d :", rows - 1)));
            EXPECT_THAT(screen.at(31, 15, 14),
                        StartsWith(count > rows ? "<2 more bands>" : core::format("Band %d :", rows)))
                << lines;
        }
    }
}

TEST_F(main_menu, wide_totals_and_a_long_call_keep_their_columns)
{
    // The QSOs are there, so the header is believed.
    const std::vector<core::qso> full(65535, {.nr = 1, .points = 65535});
    std::vector<core::qso> big(10000, {.nr = 1, .points = 123});
    // Brings 10000 times 123, or 1230000, up to the 1234567 points of the second header.
    big.front().points += 4567;
    files.write("LOGS/TEST.DES", "144 MHz = TEST01\n432 MHz = TEST02\n");
    files.write("LOGS/TEST01.CNT", core::log_bytes({.owncall = "SV9/DL0TST/AM",
                                                    .ownloc = "JO31AB",
                                                    .qso_cnt = 65535,
                                                    .countries = 255,
                                                    .squares = 255,
                                                    .points = 4294836225},
                                                   full));
    files.write("LOGS/TEST02.CNT", core::log_bytes({.owncall = "DL0TST",
                                                    .ownloc = "JO31AB",
                                                    .qso_cnt = 10000,
                                                    .countries = 1,
                                                    .squares = 1,
                                                    .points = 1234567},
                                                   big));
    // Names the contest to load at the start, as install_contest isn't used here.
    files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
    start_resolva();
    // The unit words give way to the digits: points shrinks to pts and then to pt, and QSOs to
    // QSO. Below, a count of 1 also turns Cnts. and Squares into the singular.
    EXPECT_EQ(screen.row(22),
              " 144 MHz : 4294836225 pt,65535 QSO, 255 Cnts.,255 Squares (SV9/DL0TST/AM JO31AB)");
    EXPECT_EQ(screen.row(23), " 432 MHz :   1234567 pts,10000 QSO,  1 Cnt.,    1 Square   (DL0TST JO31AB)");
}

TEST_F(main_menu, the_only_band_that_is_found_is_used_wherever_it_stands)
{
    install_contest({{"DL1ABC", "JO62QM"}});
    // The missing band goes in front, so taking simply the first band would fail. The menu of
    // statistics must open without a band list.
    files.write("LOGS/TEST.DES", "50 MHz = GONE\r\n" + files.read("LOGS/TEST.DES"));
    start_resolva();
    choose("Statistics...");
    EXPECT_TRUE(ever_showed("read QSOs: 144 MHz"));
    EXPECT_EQ(screen.at(52, 8, 9), "Countries");
}

TEST_F(main_menu, a_contest_is_loaded_by_its_name_or_from_the_chooser)
{
    files.write("LOGS/ONE.DES", "TITLE One\nDATE 010125\n");
    files.write("LOGS/may 2025/two.des", "TITLE Two\nDATE 030525\n");
    start_resolva();

    choose("Load contest...");
    type("one\r");
    EXPECT_EQ(screen.row(21), " One, 010125");
    EXPECT_EQ(files.read("LASTCONT.QX"), "\\LOGS\\ONE.DES");

    // The bar is still on the load entry, so the first Return opens the box and the second, on an
    // empty name, opens the chooser. The loop then enters the directory and takes the file in it.
    type("\r\r");
    for (int level = 0; level < 2; ++level) {
        press(key::down);
        type("\r");
    }
    EXPECT_EQ(screen.row(21), " Two, 030525");
    // A name from the chooser keeps its small letters and its blank, unlike the typed one, which
    // was put in capitals.
    EXPECT_EQ(files.read("LASTCONT.QX"), "\\LOGS\\may 2025\\two.des");
}

TEST_F(main_menu, a_load_that_comes_to_nothing_keeps_the_current_contest)
{
    install_contest({});
    files.write("LOGS/X.TXT", "TITLE Text\nDATE 010125\n");
    start_resolva();

    choose("Load contest...");
    type("nothing\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\NOTHING.DES not found!"));
    // Closes the box, opens the load again and names a file with another extension. The y at the
    // end is no answer, so the question must still be standing; it is j that says yes further
    // down.
    type("\r\rx.txt\ry");
    EXPECT_THAT(screen.row(8), HasSubstr("Extension is not .DES - load anyway?"));
    type("n\r\r\x1B");
    EXPECT_EQ(screen.row(21), " Field day, 070924");
    EXPECT_EQ(files.read("LASTCONT.QX"), "\\LOGS\\TEST.DES");

    // From here on writes fail, so the j below accepts the file but LASTCONT.QX can't be updated,
    // and that has to be said.
    disk.fail_from(support::fake_disk::call::write);
    type("\rx.txt\rj");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LASTCONT.QX cannot be written!"));
}

TEST_F(main_menu, a_contest_whose_path_holds_a_control_code_is_refused_and_not_remembered)
{
    install_contest({});
    // Set after install_contest, so the current contest stays in LOGS and only new names go to the
    // directory with the control code. The complaints show that code, 0x01, as ^A.
    configure("LOGDIR=\\LO\x01GS\\");
    files.write("LO\x01GS/ONE.DES", "TITLE One\nDATE 010125\n");
    const auto before = files.snapshot();
    const struct {
        const char* entry;
        const char* typed;
        const char* complaint;
    } cases[] = {
        {"Load contest...", "one\r", "\\LO^AGS\\ONE.DES cannot be opened: it holds a control code!"},
        {"Create new contest..", "\r\r\r\r\r\r\r",
         "\\LO^AGS\\SEP24\\DL0TST.DES cannot be created: it holds a control code!"},
    };
    for (const auto& [entry, typed, complaint] : cases) {
        start_resolva();
        choose(entry);
        type(typed);
        EXPECT_THAT(screen.row(8), HasSubstr(complaint));
        type("\r");
        EXPECT_EQ(screen.row(21), " Field day, 070924");
        // Equal snapshots show that no contest was created and that LASTCONT.QX still names the
        // old one.
        EXPECT_EQ(files.snapshot(), before) << entry;
    }
}

} // namespace
} // namespace evaluation
