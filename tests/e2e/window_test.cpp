/*
 * Drives the PROBE program and the logger through key presses and checks the screen text, pixels,
 * exit status and files that result. The in_a_window tests share a fixture that opens the probe
 * and waits for its first picture, so that no key is sent too early. Redrawing takes time, so the
 * tests wait for one text or pixel to appear before they read others directly. The last two tests
 * run the probe in a terminal, one with a stale display and one with a missing sound device.
 */
#include "core/text.h"
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/window_session.h"

#include <gmock/gmock.h>

#include <csignal>

namespace support {
namespace {

using platform::character_key;
using platform::key;
using testing::HasSubstr;

constexpr std::string_view last_row = "Köln │ 80x25";
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t blue = 0x0000AA;
constexpr std::uint32_t yellow = 0xFFFF55;

class in_a_window : public testing::Test {
protected:
    // One stroke may hold several presses of which a single key reaches the program: before Home,
    // the other three give nothing.
    struct stroke {
        std::string keys;
        key arrives;
    };

    void SetUp() override { ASSERT_TRUE(probe.wait_for(last_row)); }

    /// The count shows that each arrives as one key, and nothing else with it.
    void expect_keys(const std::vector<stroke>& strokes)
    {
        // The probe counts from its own start, so this must run before any other key is sent. Were
        // F12 to send something, Home would come as key 23 instead of 22.
        int count = 0;
        for (const auto& [keys, arrives] : strokes) {
            probe.press(keys);
            ASSERT_TRUE(
                probe.wait_for(core::format("key %d is %04X", ++count, static_cast<unsigned>(arrives))))
                << keys;
        }
    }

    bool comes_to_be(int x, int y, std::uint32_t color)
    {
        return probe.shell().wait_until([&] { return probe.pixel(x, y) == color; });
    }

    station_directory files;
    window_session probe{{PROBE}};
};

// Keys given by number are places on the keyboard: 108 is the right Alt key, 77 Num Lock, 79 to 91 the
// keypad.

TEST_F(in_a_window, every_key_of_an_english_keyboard_arrives_as_its_dos_code)
{
    // The order matters, as lock keys stay on. 80 is an arrow until 77 turns Num Lock on; then it
    // types 8, and Shift makes it an arrow again. Caps Lock is still on for the last stroke.
    expect_keys({
        {"29", character_key('y')},
        {"shift+d", character_key('D')},
        {"slash", character_key('/')},
        {"space", key::space},
        {"Return", key::enter},
        {"KP_Enter", key::enter},
        {"Escape", key::esc},
        {"BackSpace", key::backspace},
        {"Tab", key::tab},
        {"shift+Tab", key::shift_tab},
        {"alt+x", key::alt_x},
        {"108+x", key::alt_x},
        {"F1", key::f1},
        {"F10", key::f10},
        {"alt+67", key::alt_f1},
        {"alt+68", key::alt_f2},
        {"ctrl+Up", key::ctrl_up},
        {"ctrl+Down", key::ctrl_down},
        {"Prior", key::page_up},
        {"Delete", key::del},
        {"ctrl+h", key::backspace},
        {"F12 alt+1 super+a Home", key::home},
        {"80", key::up},
        {"90", key::ins},
        {"77 80", character_key('8')},
        {"106", character_key('/')},
        {"shift+80", key::up},
        {"Caps_Lock 40", character_key('D')},
        {"alt+53", key::alt_x},
    });
}

TEST_F(in_a_window, a_german_keyboard_types_its_own_letters)
{
    probe.set_layout("de");
    // Right Alt picks a further character of the key here instead of acting as Alt. 21 is a dead
    // accent that waits for 26, and the two arrive as one key.
    expect_keys({
        {"29", character_key('z')},
        {"48", character_key('\x84')},
        {"20", character_key('\xE1')},
        {"shift+16", character_key('/')},
        {"108+24", character_key('@')},
        {"108+20", character_key('\\')},
        {"21 26", character_key('\x82')},
        {"108+26 108+29 alt+53", key::alt_x},
        {"91", key::del},
        {"77 91", character_key(',')},
    });
}

TEST_F(in_a_window, the_picture_grows_by_whole_steps_and_stays_in_the_middle)
{
    // Twice 640x400 is 1280x800, the largest whole step that fits. The margins are 20 / 2 = 10 and
    // 50 / 2 = 25, so the picture covers x 10 to 1289 and y 25 to 824.
    probe.place(0, 0, 1300, 850);
    ASSERT_TRUE(comes_to_be(1289, 25, blue));
    EXPECT_EQ(probe.pixel(1290, 25), black);
    EXPECT_EQ(probe.pixel(1289, 24), black);

    probe.press("a");
    EXPECT_TRUE(probe.wait_for("key 1 is 0061"));
    EXPECT_THAT(probe.text(), HasSubstr(last_row));
}

TEST_F(in_a_window, blinking_text_comes_and_goes_by_itself)
{
    probe.press("L");
    // No key is sent between the colours, so the probe must redraw unasked.
    for (const auto color : {yellow, blue, yellow})
        ASSERT_TRUE(comes_to_be(0, 40 + 16, color));
}

TEST_F(in_a_window, it_grows_for_800_by_600_stays_on_the_desktop_and_shows_the_text_again)
{
    // With this corner kept, an 800x600 window would reach to 1550 by 1090.
    probe.place(750, 490, 640, 400);
    ASSERT_TRUE(comes_to_be(639, 0, blue));
    probe.press("G");
    ASSERT_TRUE(comes_to_be(799, 599, 0xAA5500));
    EXPECT_EQ(probe.pixel(798, 598), black);
    probe.press("space");
    EXPECT_TRUE(probe.wait_for(last_row));
}

TEST_F(in_a_window, closing_it_ends_the_program_after_the_keys_typed_before)
{
    probe.press("B X");
    probe.close();
    // A plain close gives 0, so 3 shows that the waiting keys were handled first.
    EXPECT_EQ(probe.shell().wait_for_exit(), 3);
}

TEST_F(in_a_window, closing_it_is_an_orderly_end)
{
    probe.close();
    EXPECT_EQ(probe.shell().wait_for_exit(), 0);
}

TEST_F(in_a_window, term_ends_the_program_but_not_within_a_write)
{
    probe.press("B W");
    // The test itself sends no signal; the keys above bring it about.
    EXPECT_EQ(probe.shell().wait_for_exit(), killed_by(SIGTERM));
    EXPECT_EQ(files.read("SAVED.TXT"), "whole");
}

TEST(the_logger_in_a_window, logs_a_qso_shows_it_on_the_map_and_says_goodbye_when_closed)
{
    const station_directory files;
    install_station(files);
    files.write("LASTCONT.QX", "\\LOGS\\SAMPLE\\SAMPLE.DES");
    window_session logger({"./tarvolin"});
    ASSERT_TRUE(logger.wait_for("Callsign"));

    logger.press("Return");
    logger.type("dl9xyz/p 59017 jo62qm");
    logger.press("Return");
    ASSERT_TRUE(logger.wait_for("328 km"));
    logger.press("F4");
    ASSERT_TRUE(logger.shell().wait_until([&] { return logger.pixel(0, 0) != black; }));
    logger.press("space Return");
    ASSERT_TRUE(logger.wait_for("│DL9XYZ/P"));

    // Read while the logger still runs, so the contact must be on disk before the window is
    // closed.
    const auto saved = log_in(files.read("LOGS/SAMPLE/SAMPLE01.CNT")).qsos.back();
    EXPECT_STREQ(saved.locator.c_str(), "JO62QM");
    EXPECT_EQ(saved.points, 328);

    logger.close();
    EXPECT_EQ(logger.shell().wait_for_exit(), 0);
    EXPECT_THAT(logger.shell().screen.text(), testing::ContainsRegex("Start logging.*Tarvolin"));
}

TEST(without_a_window, a_stale_display_leads_to_the_terminal_unless_the_window_was_asked_for)
{
    variables stale{{"DISPLAY", ":4711"}, {"WAYLAND_DISPLAY", "gone"}, {"SDL_VIDEODRIVER", ""}};
    terminal_session probe({PROBE}, {.environment = stale});
    EXPECT_TRUE(probe.wait_for(last_row));

    // Asking for the window rules out the terminal. The pattern must match the whole error output,
    // so exactly one line is allowed.
    stale["TARVOLIN_DISPLAY"] = "window";
    const auto refused = run_command({PROBE}, {.environment = stale});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors, testing::MatchesRegex("Can't open a window: [^\n]*\n"));
}

TEST(without_audio, the_bell_rings_and_nothing_else_reaches_the_terminal)
{
    terminal_session probe({PROBE}, {.environment = {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "missing"}}});
    ASSERT_TRUE(probe.wait_for(last_row));
    probe.type("BQ");
    EXPECT_EQ(probe.wait_for_exit(), 0);
    EXPECT_EQ(probe.screen.bells(), 1);
    // The pattern covers the entire screen, so a message from a sound library would fail it.
    EXPECT_THAT(probe.screen.text(), testing::MatchesRegex("Banner\nFarewell\n*"));
}

} // namespace
} // namespace support
