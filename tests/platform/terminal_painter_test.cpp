/*
 * Sets characters, colours and a cursor in an 80 by 25 video memory, paints it and asserts what a
 * terminal emulator shows after taking in the bytes. The painter and the emulator both keep their
 * state between paints, because a later paint sends only differences. The bytes of each paint
 * therefore have to reach the same screen, in order.
 */
#include "platform/console/terminal_colors.h"
#include "platform/console/terminal_painter.h"
#include "support/terminal_emulator.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using style = support::terminal_emulator::style;

struct painted_terminal {
    explicit painted_terminal(const std::string& term) : painter(look_up_terminal(term).value())
    {
        painter.start_afresh(80, 25);
    }

    std::string paint()
    {
        auto bytes = painter.paint(memory);
        screen.feed(bytes);
        return bytes;
    }

    video_memory memory;
    terminal_painter painter;
    support::terminal_emulator screen{80, 25};
};

TEST(terminal_painter, colours_are_as_near_as_the_terminal_allows)
{
    struct example {
        std::string term;
        std::uint8_t attribute;
        bool blink;
        style expected;
    };
    // The high digit of an attribute is the background, the low one the text. 0x1E is yellow 14 on
    // blue 1: the nearest of 256 colours are 227 and 19, while linux gets 3 with bold for the
    // brightness, on 4. For 0x80 without blinking the bright background 8 falls to 0 on linux, and
    // bold sets the black text apart from it.
    const std::vector<example> examples{
        {"xterm-256color", 0x1E, false, {227, 19}},
        {"xterm-256color", 0x46, false, {130, 124}},
        {"xterm-256color", 0x90, false, {16, 63}},
        {"xterm-256color", 0x90, true, {.foreground = 16, .background = 19, .blink = true}},
        {"linux", 0x1E, false, {.foreground = 3, .background = 4, .bold = true}},
        {"linux", 0xC3, false, {6, 1}},
        {"linux", 0x80, false, {.foreground = 0, .background = 0, .bold = true}},
        {"vt100", 0x17, false, {}},
        {"vt100", 0x1F, false, {.bold = true}},
        {"vt100", 0x30, false, {.reverse = true}},
        {"vt100", 0x4F, false, {.bold = true, .reverse = true}},
        {"vt100", 0x47, false, {.reverse = true}},
        {"vt100", 0x70, false, {.reverse = true}},
    };
    for (const auto& [term, attribute, blink, expected] : examples) {
        painted_terminal terminal(term);
        terminal.memory.blink = blink;
        terminal.memory.at(5, 5) = {'x', attribute};
        terminal.paint();
        EXPECT_EQ(terminal.screen.style_at(5, 5), expected) << term << " " << int{attribute};
    }
}

TEST(terminal_painter, sixteen_colours_need_no_bold)
{
    auto codes = look_up_terminal("xterm-256color").value();
    codes.colors = 16;
    support::terminal_emulator screen(80, 25);
    // The PC counts blue as 1 and red as 4, the terminal the other way round. Text colour 12 thus
    // becomes 1 + 8 = 9 and background 9 becomes 4 + 8 = 12.
    screen.feed(attribute_code(codes, 0x9C, false) + "x");
    EXPECT_EQ(screen.style_at(0, 0), (style{9, 12}));
}

TEST(terminal_painter, sends_only_what_has_changed_and_never_a_control_code)
{
    painted_terminal terminal("xterm-256color");
    terminal.paint();
    EXPECT_EQ(terminal.paint(), "");

    terminal.memory.at(0, 0).character = 'D';
    terminal.memory.cursor.x = 1;
    // Writing the D already moves the terminal's cursor to column 1, where the memory wants it, so
    // no positioning bytes follow.
    EXPECT_EQ(terminal.paint(), "D");

    terminal.memory.at(1, 0).character = 0;
    terminal.memory.at(2, 0).character = 27;
    terminal.memory.at(79, 0).character = 7;
    terminal.memory.at(0, 1).character = 0xDB;
    terminal.paint();
    // Codes 0, 27 and 7 arrive as blank, arrow and bullet; a raw 27 would start an escape
    // sequence. Columns 3 to 78 are the 76 blanks.
    EXPECT_THAT(terminal.screen.text(), testing::StartsWith("D ←" + std::string(76, ' ') + "•\n█\n"));
}

TEST(terminal_painter, the_cursor_has_its_place_and_shape_or_is_hidden)
{
    painted_terminal terminal("xterm-256color");
    terminal.memory.cursor = {7, 3, 0, 7};
    terminal.paint();
    EXPECT_EQ(terminal.screen.cursor(), std::pair(7, 3));
    EXPECT_EQ(terminal.screen.cursor_shape(), 1);

    terminal.memory.cursor.first_line = 6;
    terminal.paint();
    EXPECT_EQ(terminal.screen.cursor_shape(), 3);

    // One past the last column and row is off the screen, which the emulator reports as a hidden
    // cursor at -1, -1.
    terminal.memory.cursor = {80, 25};
    terminal.paint();
    EXPECT_EQ(terminal.screen.cursor(), std::pair(-1, -1));
}

} // namespace
} // namespace platform
