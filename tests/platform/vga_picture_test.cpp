/*
 * Renders the emulated text screen to pixels and checks single scan lines of its top left cell,
 * written as one hexadecimal colour digit per pixel. Glyphs, blinking and cursor shape are set
 * through the services first, and scan_line() then renders the current video state anew at each
 * call.
 */
#include "platform/console/vga_picture.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "support/pc_test.h"

namespace platform {
namespace {

using namespace services;
using vga = support::pc_test;

/// The colour numbers of one scan line of the first cell.
std::string scan_line(int y, blink_phase phase = blink_phase::lit)
{
    const auto picture = vga_picture(video(), phase);
    std::string digits;
    for (int x = 0; x < 8; ++x)
        digits += "0123456789ABCDEF"[picture.pixels[y * picture.width + x]];
    return digits;
}

TEST_F(vga, the_own_glyphs_replace_the_fonts_until_it_is_restored)
{
    // The cursor stands on the first cell, so it would be drawn into the scan lines compared here.
    hide_cursor();
    dprint(0, 0, 0x1E, "\x14");
    const auto pilcrow = scan_line(7);
    vga_setchars();
    EXPECT_EQ(scan_line(4), "1111EEEE");
    EXPECT_EQ(scan_line(7), "1111E11E");
    restore_vga_charset();
    EXPECT_EQ(scan_line(7), pilcrow);
}

TEST_F(vga, bit_7_blinks_or_brightens_the_background)
{
    hide_cursor();
    // Attribute 0x9E is colour 14 on 1 with bit 7 set. While that bit means blinking, the dark
    // phase shows only background 1; once it means brightness, the background is 1 + 8 = 9 and the
    // phase no longer matters.
    dfill({0, 0, 0, 0}, box::upper_half, 0x9E);
    EXPECT_TRUE(anything_blinks(video()));
    EXPECT_EQ(scan_line(0) + scan_line(15), "EEEEEEEE11111111");
    EXPECT_EQ(scan_line(0, blink_phase::dark), "11111111");

    set_blink(false);
    EXPECT_FALSE(anything_blinks(video()));
    EXPECT_EQ(scan_line(0, blink_phase::dark) + scan_line(15), "EEEEEEEE99999999");
}

TEST_F(vga, the_cursor_is_an_underline_or_a_block_that_leaves_its_character_readable)
{
    dprint(0, 0, 0x07, "-");
    shape_cursor(true);
    EXPECT_EQ(scan_line(0) + scan_line(7) + scan_line(15), "000000000777777077777777");
    shape_cursor(false);
    EXPECT_EQ(scan_line(0) + scan_line(7) + scan_line(15), "777777777000000777777777");
}

} // namespace
} // namespace platform
