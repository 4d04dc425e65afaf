/*
 * Turns the bytes of a terminal into PC keys and compares them with tables of expected keys. Bytes
 * are fed in pieces, give_up() settles what is still unfinished, and take_key() then hands out the
 * keys in order. Each table entry runs once whole and once byte by byte, because a terminal may
 * split a sequence anywhere.
 */
#include "platform/console/key_decoder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using keys = std::vector<key>;

/// The keys of the bytes when they come so many at a time, and nothing after them.
keys decoded(std::string_view bytes, std::size_t at_a_time)
{
    // The step must be greater than zero, or the loop would not advance. Giving up comes before
    // taking, since a last lone Esc becomes a key only then.
    key_decoder decoder;
    for (std::size_t start = 0; start < bytes.size(); start += at_a_time)
        decoder.feed(bytes.substr(start, at_a_time));
    decoder.give_up();
    keys found;
    while (const auto next = decoder.take_key())
        found.push_back(*next);
    return found;
}

/// In the table '^' stands for Esc.
void expect_keys(const std::vector<std::pair<std::string, keys>>& cases)
{
    for (const auto& [written, expected] : cases) {
        auto bytes = written;
        std::ranges::replace(bytes, '^', '\x1B');
        EXPECT_EQ(decoded(bytes, bytes.size()), expected) << written;
        EXPECT_EQ(decoded(bytes, 1), expected) << written << ", byte by byte";
    }
}

TEST(key_decoder, knows_each_key_in_every_dialect)
{
    // The modifiers after the semicolon: 2 is ignored for an arrow, 3 and 9 give Alt, 5 gives
    // Ctrl. An extra Esc before a function key means Alt too.
    expect_keys({
        {"^[A^OA^[1;2A", keys(3, key::up)},
        {"^[H^OH^[1~^[7~", keys(4, key::home)},
        {"^[F^OF^[4~^[8~", keys(4, key::end)},
        {"^OP^[11~^[[A^[P", keys(4, key::f1)},
        {"^[15~^[[E", keys(2, key::f5)},
        {"^[Z^\t", keys(2, key::shift_tab)},
        {"^[1;3P^O3P^O1;3P^[11;3~^[1;9P^^OP^^[11~^^[[A", keys(8, key::alt_f1)},
        {"^[1;3Q^^[12~", keys(2, key::alt_f2)},
        {"^[1;5A^O5A^Oa", keys(3, key::ctrl_up)},
        {"^[1;5B^O1;5B^Ob", keys(3, key::ctrl_down)},
        {"^x^X^q^m", {key::alt_x, key::alt_x, extended_key(16), extended_key(50)}},
        {"\b\x7F", keys(2, key::backspace)},
        {"^Oq^Oo^OM", {key{'1'}, key{'/'}, key::enter}},
    });
}

TEST(key_decoder, an_esc_that_begins_no_key_is_the_esc_key)
{
    // Before an arrow the first Esc is a key of its own, unlike before F1, where it makes Alt-F1.
    expect_keys({
        {"^", {key::esc}},
        {"^^", keys(2, key::esc)},
        {"^^^", keys(3, key::esc)},
        {"^^[A", {key::esc, key::up}},
        {"^^x", {key::esc, key::alt_x}},
        {"^\r", {key::esc, key::enter}},
    });
}

TEST(key_decoder, text_becomes_code_page_437_with_one_enter_for_each_line)
{
    // The pair \r\n is one Enter, and the \n and two \r after it are one each: four in all.
    expect_keys({
        {"aÖß°", {key{'a'}, key{0x99}, key{0xE1}, key{0xF8}}},
        {"\r\n\n\r\r", keys(4, key::enter)},
    });
}

TEST(key_decoder, drops_whole_what_a_pc_has_no_key_for)
{
    // The final a shows that a sequence was dropped to its very end, with no byte left over as
    // text, even where its numbers overflow. A control code inside a sequence breaks it off and
    // still counts.
    const keys rest{key{'a'}};
    expect_keys({
        {"^[24~^[1;2P^[1;5C^[3$^[200~^[<0;10;20M^[?1;2c^[99999999999;99999999999~a", rest},
        {"Ł€😀←♪a", rest},
        {"\xE4"
         "a\x80\xFF",
         rest},
        {"a^[1;", rest},
        {"^[1;\r", {key::enter}},
    });
}

TEST(key_decoder, waits_briefly_after_esc_and_longer_within_a_sequence)
{
    key_decoder decoder;
    // A lone Esc may be the key itself, so a long wait would be felt; after the bracket more bytes
    // are surely due. With nothing pending there is no limit.
    decoder.feed("\x1B");
    EXPECT_THAT(decoder.patience(), testing::Optional(testing::Le(25ms)));
    decoder.feed("[1");
    EXPECT_THAT(decoder.patience(), testing::Optional(testing::Gt(100ms)));
    decoder.feed("5~");
    EXPECT_EQ(decoder.patience(), std::nullopt);
}

} // namespace
} // namespace platform
