/*
 * Drives the F10 menu by keys alone and reads the result off the screen. The tests reach an entry
 * through choose and tell by is_open whether the menu is still there: views return to it, while a
 * band change or the clock dialog closes it.
 */
#include "logger/logger_test.h"

namespace logger {
namespace {

class menu : public logger_test {
protected:
    // Positions counted from the top of the menu; entries 0 to 5 are the tables and pictures,
    // which the first test addresses by number.
    enum entry { mode_entry = 6, sound_entry, band_entry, clock_entry, quit_entry };

    // Counts its steps from the first entry, so the menu has to be closed before the call and to
    // open with the bar at the top.
    void choose(int index)
    {
        press(key::f10);
        press(key::down, index);
        type("\r");
    }

    bool is_open() const { return core::contains(screen.text(), "Quit programme"); }
};

TEST_F(menu, leads_to_every_table_and_picture_and_back)
{
    // A sub_index of -1 means that the entry opens its view directly, without a submenu. keys
    // answers a view that first asks for input.
    const struct {
        int index;
        int sub_index;
        const char* keys;
        /// What a table shows; null for a picture.
        const char* text;
    } cases[] = {
        {0, -1, "", "14"},    {1, -1, "", nullptr}, {2, 0, "", "JO"},
        {2, 1, "", nullptr},  {2, 2, "", "JO62"},   {3, -1, "", "Austria"},
        {4, -1, "", nullptr}, {5, 0, "", nullptr},  {5, 1, "100\r", nullptr},
    };
    files.install("EU_MAP.QX");
    install_log({{"DL1ABC", "JO62QM"}, {"OE3XY", "JN78DD"}});
    start_logging();
    const auto before = platform::video();
    for (const auto& [index, sub_index, keys, text] : cases) {
        SCOPED_TRACE(core::format("entry %d, %d", index, sub_index));
        choose(index);
        if (sub_index >= 0) {
            press(key::down, sub_index);
            type("\r");
        }
        type(keys);
        EXPECT_EQ(screen.is_graphic(), text == nullptr);
        if (text != nullptr) {
            EXPECT_THAT(screen.text(), testing::AllOf(HasSubstr(text), Not(HasSubstr("Quit programme"))));
        }
        type("\x1B");
        EXPECT_TRUE(is_open());
        type("\x1B");
        EXPECT_EQ(platform::video(), before);
    }
}

TEST_F(menu, mode_and_sound_go_round)
{
    start_logging();
    type("55\r");
    choose(mode_entry);
    // choose has already pressed Return once, so the first check sees the change from SSB to CW.
    // The string joins the menu entry, the mode in the top line and the report sent, where the new
    // mode replaces the 55 typed before.
    for (const auto* shown : {" CW CW599", "AURAUR59A", "SSBSSB 59"}) {
        EXPECT_EQ(screen.at(32, 13, 3) + screen.at(66, 0, 3) + screen.at(28, 2, 3), shown);
        type("\r");
    }
    press(key::down);
    for (const auto* shown : {"WAV", "OFF", " ON", "WAV", "OFF"}) {
        type("\r");
        EXPECT_EQ(screen.at(32, 14, 3), shown);
    }
    type("\x1BXX9XX\r");
    EXPECT_THAT(tones, IsEmpty());
}

TEST_F(menu, changes_the_band_unless_a_qso_is_waiting)
{
    install_log({{"G4XYZ", "IO91AA"}}, second_band);
    start_logging();
    // One Return leaves the QSO complete but unsaved, which is what blocks the band change; the
    // Return after the Esc below saves it and clears the way.
    type("DL1ABC 59001 JO62QM\r");
    choose(band_entry);
    dismiss("The actual QSO has not been saved!");
    EXPECT_TRUE(is_open());

    type("\x1B\r");
    choose(band_entry);
    press(key::up);
    type("\r");
    EXPECT_FALSE(is_open());
    EXPECT_THAT(listed(), ElementsAre("G4XYZ"));
    EXPECT_THAT(screen.row(6), HasSubstr("ODX (G4XYZ)"));
}

TEST_F(menu, sets_the_clock)
{
    // The cases build on each other. The impossible hour 25 leaves the 9 of the first case, and 60
    // leaves the 7 minutes of the second, while the x in 1x2 is skipped. A Tab before the last
    // Return, or Esc, drops the entry, so 12:07 stays.
    const std::pair<const char*, const char*> cases[] = {
        {"9\r\r\r", "09:00"},    {"25\t7\t\r", "09:07"}, {"1x2\r60\r\r", "12:07"},
        {"3\r4\r\t\r", "12:07"}, {"3\r4\x1B", "12:07"},
    };
    start_logging();
    for (const auto& [keys, time] : cases) {
        choose(clock_entry);
        type(keys);
        EXPECT_FALSE(is_open());
        EXPECT_EQ(screen.at(73, 0, 5), time) << keys;
    }
    log_qso("DL1ABC 59001 JO62QM");
    EXPECT_EQ(screen.at(0, 23, 5), "12:07");
}

TEST_F(menu, quits_without_a_question)
{
    start_logging();
    choose(quit_entry);
    EXPECT_EQ(exit_code, 0);
}

} // namespace
} // namespace logger
