/*
 * Checks the colour of the logger's screen cell by cell, in its normal state, during entry and
 * with menus and a dialog open. The fixture gives the configured colours distinct values before
 * the logger starts; row() then turns the attributes of a screen row into letters, and
 * expect_rows() compares a block of such rows. Expected screens can thus be written down as
 * pictures, in which a window, its bar and its shadow are seen as shapes.
 */
#include "logger/logger_test.h"

#include <span>

namespace logger {
namespace {

/// Every colour of CONFIG.QX different, so that each cell tells which one it was drawn in.
class colours : public logger_test {
protected:
    colours()
    {
        // A colour is the background times 16 plus the foreground: 23 is 0x17, foreground 7 on
        // background 1. The alerts 0x12 and 0x14 keep that background, and 0xE2 is the menu bar's
        // 46, or 0x2E, with its two halves exchanged. Two settings of the same value would make
        // their letters indistinguishable.
        configure("TEXTCOLOR=23\nINVTEXTCOLOR=112\nTITLECOLOR=48\nMENUCOLOR=95\nMENUINVCOLOR=46\n"
                  "NUMBERCOLOR=62\nACTBUTTONCOLOR=79\nINACTBUTTONCOLOR=111\nMAPCOLOR=10\nBORDERCOLOR=11\n"
                  "MAPTEXTCOLOR=12\nGRIDCOLOR=13\nGRIDINVCOLOR=14\n");
    }

    /// A letter for each cell of the row: the colour key's, or one for the colours drawn from them.
    std::string row(int y, int x = 0, int width = 80) const
    {
        // clang-format off
        const std::pair<int, char> letters[] = {
            {23, 't'}, {112, 'i'}, {48, 'T'}, {95, 'm'}, {46, 'M'}, {62, 'n'}, {79, 'A'}, {111, 'P'},
            // Green and red on the text's background; a field not yet edited; a window's shadow, black or
            // dimmed where it falls on a window; a button's shadow. The map's colours must not show here.
            {0x12, 'g'}, {0x14, 'r'}, {0xE2, 'e'}, {0x00, '.'}, {0x07, ','}, {0x50, 's'},
        };
        // clang-format on
        std::string shown;
        // Columns count from 0: row(9, 37, 7) reads the cells 37 to 43 of row 9.
        for (int column = x; column < x + width; ++column) {
            const auto found =
                std::ranges::find(letters, screen.attribute(column, y), &std::pair<int, char>::first);
            // A colour outside the table, such as one of the map's, becomes a question mark. No
            // expected row has one, so the comparison fails there.
            shown += found != std::end(letters) ? found->second : '?';
        }
        return shown;
    }

    /// The rows from `first` down, a letter for each cell.
    void expect_rows(int first, std::span<const std::string> rows) const
    {
        for (int y = first; const auto& expected : rows) {
            // A row that differs does not stop the loop, so a failure shows the whole block, each
            // with its row number.
            EXPECT_EQ(row(y), expected) << y;
            ++y;
        }
    }
};

TEST_F(colours, the_title_statistics_and_status_rows_are_in_the_title_colour_with_the_numbers_lit)
{
    install_log({{"DL1ABC", "JO62QM"}});
    start_logging();
    EXPECT_EQ(row(0), "TTTTTTTTTTTTTTTTTTTTTTTnnnnnnnnnnnnnnnnnnnnnnnTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT");
    for (const int y : {6, 7, 8, 24})
        EXPECT_EQ(row(y), std::string(80, 'T')) << y;
}

TEST_F(colours, the_qso_being_entered_has_inverse_fields_and_coloured_alerts)
{
    start_logging();
    // Without a locator, the three cells of the alert near the right edge are red.
    type("DL9XX 59001\r");
    EXPECT_EQ(row(2), "ttiiiiitttiiiiiiiiiiiiiiitttiiittttttiiiiiiittiiiiiitttttttttttttttttttttttrrrtt");
    // With the locator the alert turns green, and two cells behind the locator's field light up.
    // The nine lit cells in row 4 are as wide as "[144 MHz]".
    type("JO99AA\r");
    const std::string rows[] = {
        "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt",
        "ttiiiiitttiiiiiiiiiiiiiiitttiiittttttiiiiiiittiiiiiinntttttttttttttttttttttgggtt",
        "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt",
        "tiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiitttttttttnnnnnnnnnt",
        "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt",
    };
    expect_rows(1, rows);
}

TEST_F(colours, the_list_is_in_the_text_colour)
{
    install_log({{"DL1ABC", "JO62QM"}, {"OE3XY", "JN78DD"}});
    start_logging();
    // A station worked before: even its line must not stand out from the others.
    log_qso("DL1ABC/P 59001 JO62QM");
    for (int y = 9; y < 24; ++y)
        EXPECT_EQ(row(y), std::string(80, 't')) << y;
}

TEST_F(colours, the_menu_and_its_submenus_are_windows_with_a_bar)
{
    start_logging();
    press(key::f10);
    // Two steps down put the bar on the third entry, whose submenu opens beside it with a bar on
    // its own first entry.
    press(key::down, 2);
    type("\r");
    // A shadow lies two columns to the right and one row below its window, which is why the top
    // row has none. The submenu covers one of the two shadow columns of the menu.
    const std::string rows[] = {
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmmTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmm..TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmm..TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "ttttttttttmMMMMMMMMMMMMMMMMMMMMMMMMMm.mmmmmmmmmmmmmmmmmmtttttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm.mMMMMMMMMMMMMMMMMm..tttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm.mmmmmmmmmmmmmmmmmm..tttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm.mmmmmmmmmmmmmmmmmm..tttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm.mmmmmmmmmmmmmmmmmm..tttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm..t..................tttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttttttttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttttttttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttttttttttttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttttttttttttttttttttttttttt",
        "tttttttttttt...........................ttttttttttttttttttttttttttttttttttttttttt",
    };
    expect_rows(6, rows);
}

TEST_F(colours, the_clock_dialog_has_fields_and_buttons_on_its_window)
{
    start_logging();
    press(key::f10);
    // The tenth entry opens the clock dialog over the menu, which stays visible to its left.
    press(key::down, 9);
    type("\r");
    // The dialog's lower shadow is dimmed where it falls on the menu and black beyond it. The
    // first field is active, its two characters still in the colour of a field not yet edited.
    const std::string rows[] = {
        "ttttttttttttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmttttttttttttttttttt",
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..TTTTTTTTTTTTTTTTT",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmmeeMmMMMmmmmmmmmmmmmmmmmm..ttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmPPPPPPPPPPsmmmmmPPPPPPPPPPPsmmmmmmmm..ttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmssssssssssmmmmmmsssssssssssmmmmmmmm..ttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..ttttttttttttttttt",
        "ttttttttttmmmmmmmmmmmm,,,,,,,,,,,,,,,..........................ttttttttttttttttt",
    };
    expect_rows(5, rows);

    // Tab goes from the first field to the second, and the colour of the unedited characters moves
    // with it.
    type("\t");
    EXPECT_EQ(row(9, 37, 7), "MMMmeeM");
    // The next Tab leaves the fields, so neither is marked any longer, and the first button
    // becomes the active one.
    type("\t");
    EXPECT_EQ(row(9, 37, 7), "MMMmMMM");
    EXPECT_EQ(row(11, 25, 28), "AAAAAAAAAAsmmmmmPPPPPPPPPPPs");
    // Only one button is active at a time: the first falls back to the inactive colour as the
    // second takes over.
    type("\t");
    EXPECT_EQ(row(11, 25, 28), "PPPPPPPPPPsmmmmmAAAAAAAAAAAs");
}

} // namespace
} // namespace logger
