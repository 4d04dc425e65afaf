/*
 * Feeds short configuration texts to the parser and reads them back as strings, numbers, colours
 * and yes-or-no values. A missing key gives no string, while the typed getters fall back on the
 * default they are handed.
 */
#include "services/config.h"

#include <gtest/gtest.h>

namespace services {
namespace {

config with_value(const std::string& value)
{
    return config("KEY=" + value);
}

TEST(config, blanks_survive_only_inside_quotes)
{
    // Inside quotes a doubled quote stands for one, and a quote left open runs to the end. A ';'
    // within a value starts no comment. The key is asked for in lower case, so case does not
    // matter.
    const std::pair<const char*, const char*> cases[] = {
        {" White , Blue ", "White,Blue"},
        {R"("CQ ""test"" de" X)", R"(CQ "test" deX)"},
        {R"(a""b c)", R"(a"bc)"},
        {R"("left open )", "left open "},
        {"1 ; two", "1;two"},
    };
    for (const auto& [written, read] : cases)
        EXPECT_EQ(with_value(written).get_str("key"), read);
}

TEST(config, the_first_line_with_the_whole_key_counts_however_many_there_are)
{
    std::string text = "  ;SOUND=0\r\n\r\nSOUND2=0\r\nSOUND\r\n";
    for (int line = 0; line < 300; ++line)
        text += "FILLER=1\r\n";
    // "LONG=" and 250 letters fill 255 characters; what follows counts as a line of its own, and
    // its key matches once the blanks are gone. It comes before SOUND=2 and so wins.
    const config file(text + "LONG=" + std::string(250, 'x') + "so und = 1\r\nSOUND=2\r\n");
    EXPECT_EQ(file.get_str("SOUND"), "1");
    EXPECT_EQ(file.get_str("OTHER"), std::nullopt);
}

TEST(config, values_that_make_no_sense_give_the_default)
{
    // Hexadecimal digits are read up to the first other character. 70000 wraps at 65536 to 4464.
    for (const auto& [value, number] : {std::pair{"$1f", 31},
                                        {"0x1FZ", 31},
                                        {"0X", 0},
                                        {"", 0},
                                        {"70000", 4464},
                                        {"-5", 99},
                                        {"1;two", 99}})
        EXPECT_EQ(with_value(value).get_int("KEY", 99), number) << value;

    // The second colour is the background, in the upper four bits: yellow 14 on blue 1 gives 0x1E.
    // Black alone would be black on black, so the default stands.
    for (const auto& [value, attr] : {std::pair{"yellow,blue", 0x1E},
                                      {"WHITE", 0x0F},
                                      {"black,white", 0xF0},
                                      {"31", 31},
                                      {"15,RED", 15},
                                      {"black", 99},
                                      {"256", 99}})
        EXPECT_EQ(with_value(value).get_color("KEY", 99), attr) << value;

    // Both defaults are tried, so an answer that merely echoes the default cannot pass.
    for (const bool def : {false, true}) {
        EXPECT_TRUE(with_value("Ja").get_bool("KEY", def));
        EXPECT_FALSE(with_value("nein").get_bool("KEY", def));
        EXPECT_EQ(with_value("2").get_bool("KEY", def), def);
    }
}

} // namespace
} // namespace services
