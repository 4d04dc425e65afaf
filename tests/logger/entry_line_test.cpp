/*
 * Feeds keys to the entry line and compares row 4, the cursor and the tones with what they should
 * be. The fixture starts the logger before each test and drops the tones of the start, so the
 * expected ones come from the test's own keys. line() trims its text, so a blank at the end of the
 * line goes unnoticed.
 */
#include "logger/logger_test.h"

namespace logger {
namespace {

class typing : public logger_test {
protected:
    void SetUp() override { start_logging(); }

    std::string line() const { return field(1, 4, 69); }
};

TEST_F(typing, keys_that_need_no_shift_stand_in_for_signs_and_others_are_ignored)
{
    type("c+oeßdl1abc# a-b,?*äÖ.\t");
    EXPECT_EQ(line(), "C:OE/DL1ABC/P A/B,?*");
    // The line begins in column 1 and # gives two characters, so the 20 characters leave the
    // cursor in column 21.
    EXPECT_EQ(screen.cursor(), std::pair(21, 4));
    EXPECT_THAT(tones, IsEmpty());
}

TEST_F(typing, overwrites_until_ins_is_pressed)
{
    type("abc");
    press(key::left, 2);
    type("x");
    EXPECT_EQ(line(), "AXC");
    press(key::ins);
    type("y#\b");
    EXPECT_EQ(line(), "AXY/C");
    press(key::left, 9);
    press(key::del);
    press(key::right, 9);
    type("z");
    EXPECT_EQ(line(), "XY/CZ");
}

TEST_F(typing, a_line_that_outgrows_its_field_stays_visible_and_leaves_nothing_behind)
{
    const auto empty_row = screen.row(4);
    type(std::string(61, 'a') + "#");
    // The 61st a is refused, yet # still adds both its characters to the 60 in place, which makes
    // 62.
    EXPECT_EQ(line(), std::string(60, 'A') + "/P");
    EXPECT_THAT(tones, ElementsAre(refusal));

    press(key::ins);
    press(key::left, 62);
    type(std::string(18, 'b'));
    // 17 inserted characters make 79 and reach the last of 80 columns, so the 18th b is refused.
    EXPECT_EQ(screen.row(4), " " + std::string(17, 'B') + std::string(60, 'A') + "/P");
    EXPECT_THAT(tones, ElementsAre(refusal, refusal));

    type("\x1B");
    EXPECT_EQ(screen.row(4), empty_row);
    EXPECT_EQ(screen.attribute(61, 4), services::textcol);
}

TEST_F(typing, up_and_down_complete_the_last_word_from_earlier_items)
{
    type("JO62QM 59001 JO40AA\rDL1ABC JO");
    tones.clear();
    // Offers run from the newest item to older ones and pass over 59001, which doesn't begin with
    // JO. The first Esc takes the offer back, the second empties the line.
    for (const auto& [pressed, offer] : {std::pair{key::up, "DL1ABC JO40AA"},
                                         {key::up, "DL1ABC JO62QM"},
                                         {key::down, "DL1ABC JO40AA"},
                                         {key::down, "DL1ABC JO40AA"},
                                         {key::esc, "DL1ABC JO"},
                                         {key::left, "DL1ABC JO"},
                                         {key::up, "DL1ABC JO"},
                                         {key::esc, ""}}) {
        press(pressed);
        EXPECT_EQ(line(), offer);
    }
    EXPECT_THAT(tones, ElementsAre(refusal));
}

TEST_F(typing, old_items_are_forgotten)
{
    type("?OLD\r");
    // Equal items aren't merged, so twenty times 59 push ?OLD out.
    for (int item = 0; item < 20; ++item)
        type("59\r");
    type("?");
    press(key::up);
    EXPECT_EQ(line(), "?");
}

} // namespace
} // namespace logger
