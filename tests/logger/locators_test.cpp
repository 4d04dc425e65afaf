/*
 * Follows a locator from the typed item to the screen, the question about long distances, the map
 * and the rotor. The logger completes a partial locator from the station's own surroundings and
 * the country of the callsign, then works out distance and direction, which the arrow, F4 and F5
 * use. The tests read these results from the fields in rows 2 and 3, from the tones, or from the
 * signals sent to the printer port.
 */
#include "logger/logger_test.h"
#include "logger/qso_fields.h"

namespace logger {
namespace {

using locators = logger_test;

TEST_F(locators, a_tail_is_completed_and_moved_into_the_country)
{
    // Missing letters are filled in, and if a callsign is known, before or after, they are chosen
    // to fit its country: O88AA becomes JN88AA with OE. Question marks follow a locator outside
    // the country. A full locator isn't moved, nor is a tail typed after one. L: replaces the last
    // two letters and is ignored if what follows isn't a valid pair.
    const std::pair<std::string, const char*> cases[] = {
        {"JO62CD", "JO62CD"},
        {"62CD", "JO62CD"},
        {"91AA", "IO91AA"},
        {"49AA", "JN49AA"},
        {"2CD", "JO32CD"},
        {"N21AB", "JN21AB"},
        {"JO62AB L:CD", "JO62CD"},
        {"KP62AB 62CD", "JO62CD"},
        {"JO62AB L:ZZ L:JO62ABC L:ABCD", "JO62AB"},
        {"OE3XY O88AA", "JN88AA"},
        {"O88AA OE3XY", "JN88AA"},
        {"OE/DL1ABC O88AA", "JN88AA"},
        {"G4XYZ O88AA", "JO88AA"},
        {"OE3XY O62AA", "JO62AA??"},
        {"OE3XY JO88AA", "JO88AA??"},
        {"JO88AA L:ZZ OE3XY", "JO88AA??"},
        {"OE3XY JN88AA O88AA", "JO88AA??"},
        {"OE3XY JO88AA G4XYZ", "JO88AA"},
    };
    start_logging();
    for (const auto& [items, locator] : cases) {
        // Esc clears what the case before has left, which would otherwise influence how the tail
        // is completed.
        type("\x1B" + items + "\r");
        EXPECT_EQ(locator_field(), locator) << items;
    }
}

TEST_F(locators, of_several_squares_of_a_country_the_nearest_wins)
{
    // Three of these squares end in 62, and KO62 is the nearest though not the first. JO63 is
    // nearer still but has other digits.
    files.write("PREFIXES.QX", "PREFIXES = UA\nSQUARES = LO62 KO62 KP62 JO63\nEND.\n");
    start_logging();
    type("UA3XY 62CD\r");
    EXPECT_EQ(locator_field(), "KO62CD");
}

TEST_F(locators, news_are_shown_and_sounded)
{
    install_log({{"DL1ABC", "JO32AB"}});
    start_logging();
    type("JO30AB\r");
    EXPECT_EQ(screen.at(46, 2, 27), "JO30AB     111 km    180° ↓");
    EXPECT_EQ(field(45, 3, 35), "New square!");
    // JO32 was worked before, so this is no new square, but it lies a little farther off than
    // JO32AB.
    type("JO32AC\r");
    EXPECT_EQ(screen.at(45, 3, 20), "            New ODX!");
    EXPECT_THAT(tones, ElementsAre(success, success));

    type("JO31AB\r");
    // So close by there is no direction: 361 is shown, with a dot for the arrow.
    EXPECT_EQ(screen.at(46, 2, 27), "JO31AB       3 km    361° ·");
}

TEST_F(locators, a_long_distance_must_be_confirmed)
{
    configure("CHECKLOCATOR=111");
    start_logging();
    // JO31AX is nearer than the limit and passes without a question. JO32AB is exactly 111 km
    // away, and the limit itself already asks.
    type("DL1ABC 59001 JO31AX JO32AB\r");
    dismiss("Distance >= 111km! Locator JO32AB correct?");
    EXPECT_TRUE(ready_to_save());

    type("JO62QM\rn");
    // Answering n drops the locator, with its distance and direction.
    EXPECT_EQ(screen.at(46, 2, 32), "               km       °    ---");
    EXPECT_EQ(field(45, 3, 35), "");
}

TEST_F(locators, arrows_have_eight_directions_where_the_adapter_can_draw_them)
{
    const struct {
        unsigned direction;
        char vga;
        char cga;
    } cases[] = {{22, 0x18, 0x18},  {23, 0x14, 0x18},  {44, 0x14, 0x18},
                 {45, 0x14, 0x1A},  {225, 0x16, 0x1B}, {337, 0x17, 0x18},
                 {338, 0x18, 0x18}, {360, 0x18, 0x18}, {361, '\xFA', '\xFA'}};
    for (const auto& [direction, vga, cga] : cases) {
        set_adapter(platform::adapter_kind::vga);
        EXPECT_EQ(get_dir_pointer(direction), vga) << direction;
        set_adapter(platform::adapter_kind::cga);
        EXPECT_EQ(get_dir_pointer(direction), cga) << direction;
    }
}

TEST_F(locators, f4_shows_the_path_and_gives_the_screen_back)
{
    files.install("EU_MAP.QX");
    start_logging();
    // Without a locator there is no path to show, and the key does nothing.
    press(key::f4);
    EXPECT_FALSE(screen.is_graphic());

    type("DL1ABC JO62QM\r59");
    const auto before = platform::video();
    press(key::f4);
    EXPECT_TRUE(screen.is_graphic());
    type("x");
    EXPECT_EQ(platform::video(), before);
}

TEST_F(locators, f5_turns_the_rotor_to_the_bearing_or_says_that_it_could_not)
{
    const auto states_after = [this](const char* settings, const char* items) {
        configure(settings);
        start_logging();
        // Cleared after the start, so that what is recorded comes from the items and F5.
        line_states.clear();
        type(items);
        press(key::f5);
        return line_states[1];
    };
    EXPECT_THAT(states_after("ROTOR_INTERFACE=1", "JO31AB\r"), IsEmpty());
    EXPECT_THAT(states_after("ROTOR_INTERFACE=1", ""), IsEmpty());
    // 257 would become 1 if it were cut to a byte, and then turn a rotor that isn't configured.
    for (const auto* no_rotor : {"", "ROTOR_INTERFACE=2", "ROTOR_INTERFACE=257"}) {
        EXPECT_THAT(states_after(no_rotor, "JO30AB\r"), IsEmpty());
        EXPECT_THAT(screen.text(), Not(HasSubstr("Error")));
    }

    const auto north = states_after("ROTOR_INTERFACE=1", "JO32AB\r");
    EXPECT_NE(states_after("ROTOR_INTERFACE=1", "JO30AB\r"), north);
    // With the end stop at 180, south is the start of the turn, so it needs the same signals as
    // north without that setting.
    EXPECT_EQ(states_after("ROTOR_INTERFACE=1\nROTOR_ENDPOSITION=180", "JO30AB\r"), north);

    ports_have_lines = false;
    press(key::f5);
    dismiss("rotor on LPT1");
}

} // namespace
} // namespace logger
