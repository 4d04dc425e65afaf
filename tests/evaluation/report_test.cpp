/*
 * Tests the report dialog on its own, without the main menu: sections are chosen by keys, and the
 * report goes to a file, the printer or the preview. The bar runs in a ring through the sections
 * and the three buttons, which is why the tests count their steps backwards from the first
 * section. A report without sections is the trailer alone, so the tests about output can do
 * without choosing any.
 */
#include "core/text.h"
#include "evaluation/report.h"
#include "output_test.h"

namespace evaluation {
namespace {

const std::string trailer = "\r\n  This report was compiled by Tarvolin v1.50a\r\n\r\n";

class report_dialog : public output_test {
protected:
    // Replaces the start of the whole program; the dialog is called directly.
    void SetUp() override { open(); }

    void open()
    {
        // A dialog still running works on the same workspace, so it has to end before that is
        // replaced.
        stop();
        work.current = open_contest("\\LOGS\\TEST.DES");
        start([this] { do_report(work, work.current.bands.front(), log); });
    }

    /// From the first section, the buttons are reached backwards.
    void create(const std::string& name)
    {
        press(key::up, 3);
        type('\r' + name + '\r');
    }

    // Places count from 1, and an empty place gives an empty string.
    std::string listed(int place) const
    {
        return std::string(core::trim_right(screen.at(43, 3 + place, 37)));
    }

    workspace work;
    // The base constructor has already written this file when the members are initialised.
    core::band_log log = support::log_in(files.read("LOGS/TEST01.CNT"));
};

TEST_F(report_dialog, sections_appear_in_the_order_of_their_choice)
{
    // Chosen are the third section, then the first, then the last; the list keeps that order.
    type("\t\t ");
    press(key::up, 2);
    type("\r");
    pick(10);
    EXPECT_EQ(listed(1) + listed(2) + listed(3),
              "Points/QSOs every hourGeneral overviewPoints/QSOs by distance");

    press(key::up, 8);
    type(" ");
    EXPECT_EQ(listed(1) + listed(2) + listed(3), "General overviewPoints/QSOs by distance");
    EXPECT_EQ(screen.at(2, 4, 4) + screen.at(2, 6, 4), "*Gen Poi");

    // Back to the first section, from which create() counts.
    press(key::up, 2);
    create("result");
    EXPECT_FALSE(running());
    EXPECT_THAT(files.read("RESULT.RPT"),
                testing::MatchesRegex("\r\noverview:.*: 144 MHz.*QSOs by covered distance.*points\r\n\r\n" +
                                      trailer));
}

TEST_F(report_dialog, left_and_right_move_only_on_the_buttons)
{
    press(key::left);
    press(key::right, 2);
    EXPECT_EQ(screen.attribute(1, 4), services::menuinvcol);
    press(key::shift_tab);
    // From the last button, two steps reach the first one and the third goes on to the last
    // section, in row 14. There the fourth does nothing.
    press(key::left, 4);
    EXPECT_EQ(screen.attribute(1, 14), services::menuinvcol);
    press(key::down);
    press(key::right, 2);
    type(" ");
    EXPECT_FALSE(running());
}

TEST_F(report_dialog, the_km_border_is_confirmed_with_the_number_of_its_qsos)
{
    // The second Enter accepts the 700 offered. OE1AAA at 807km is over it; over 500 there is
    // DL2BBB/P too, while G3CCC at 432km stays below.
    type("\t\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("There are 1 QSO over 700km."));
    type("a\r\x1B");
    EXPECT_EQ(listed(1), "");
    type("\r500\r");
    acknowledge("Notification", "There are 2 QSOs over 500km.");
    EXPECT_EQ(listed(1), "QSOs over 500 km");
    type("\r\r0\r");
    EXPECT_EQ(listed(1), "QSOs over 0 km");
}

TEST_F(report_dialog, the_preview_scrolls_through_a_report_of_any_length)
{
    // The dialog is already open and must report on the new log.
    log = support::sample_log(support::many_stations(1000));
    type("\t\r0\r");
    press(key::up, 3);
    type("\r");
    press(key::up);
    EXPECT_EQ(screen.row(0), "   25/1012 lines                                   Cursor-keys, <ESC> = quit");
    EXPECT_EQ(screen.row(2), "QSOs over 0km:");
    press(key::down, 1000);
    EXPECT_EQ(screen.at(2, 0, 15), "1012/1012 lines");
    EXPECT_EQ(screen.row(23), "  This report was compiled by Tarvolin v1.50a");
    type("\x1B");
    EXPECT_EQ(listed(1), "QSOs over 0 km");
}

TEST_F(report_dialog, the_preview_needs_a_temporary_file_that_is_gone_while_it_is_shown)
{
    const auto before = files.names(".");
    press(key::up, 2);
    // Each failure strikes once, so the third attempt gets its preview.
    for (const auto failing : {support::fake_disk::call::open, support::fake_disk::call::write}) {
        disk.fail_once(failing);
        type("\r");
        acknowledge("Error", "Temporary file cannot be created!");
    }
    type("\r");
    EXPECT_EQ(screen.at(2, 0, 13), "  4/  4 lines");
    // Checked with the preview still open: the temporary file has no name left in the directory.
    EXPECT_EQ(files.names("."), before);
}

TEST_F(report_dialog, prn_is_the_printer)
{
    create("prn");
    EXPECT_EQ(printed(), trailer);
}

TEST_F(report_dialog, what_cannot_be_written_is_said)
{
    create("\\logs\\res.txt");
    EXPECT_EQ(files.read("LOGS/RES.TXT"), trailer);

    // From here every write fails, yet the report written before must survive the attempt to
    // replace it.
    disk.fail_from(support::fake_disk::call::write);
    for (const auto& [name, complaint] : {std::pair{"\\nowhere\\res", "File cannot be created!"},
                                          {"", "File cannot be created!"},
                                          {"\\logs\\test.des", "TEST.DES belongs to the contest!"},
                                          {"\\logs\\res.txt", "RES.TXT cannot be written!"}}) {
        open();
        create(name);
        acknowledge("Error", complaint);
    }
    EXPECT_EQ(files.read("LOGS/RES.TXT"), trailer);
}

} // namespace
} // namespace evaluation
