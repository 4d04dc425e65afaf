/*
 * Finds out which display adapter there is and adapts glyphs, blinking and cursor to it.
 * get_graphics() must run first, because prepare_text_mode() and restore_text_mode() choose their
 * steps by `graphics`, which starts as none. Glyphs, blink bit and cursor are state of
 * platform::video(), so the functions here only set values there.
 */
#include "services/egavga.h"

#include "platform/pc.h"
#include "services/dvideo.h"

#include <array>

namespace services {
namespace {

using glyph_rows = std::array<std::uint8_t, 16>;

constexpr std::uint8_t first_arrow = 20;

/// North-east, south-east, south-west, north-west.
constexpr std::array<glyph_rows, 4> vga_chars{{
    {0x00, 0x00, 0x00, 0x00, 0x0F, 0x03, 0x05, 0x09, 0x10, 0x20, 0x40, 0x80, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x80, 0x40, 0x20, 0x10, 0x09, 0x05, 0x03, 0x0F, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x04, 0x08, 0x90, 0xA0, 0xC0, 0xF0, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0xF0, 0xC0, 0xA0, 0x90, 0x08, 0x04, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00},
}};

/// A radiating mast on a hilltop.
constexpr std::array<glyph_rows, 2> tv_logo{{
    {0x00, 0x20, 0x48, 0x51, 0x53, 0x49, 0x21, 0x01, 0x01, 0x01, 0x03, 0x0F, 0x1F, 0x7F, 0xFF, 0x00},
    {0x00, 0x04, 0x12, 0x8A, 0xCA, 0x92, 0x84, 0x80, 0x80, 0x80, 0xC0, 0xF0, 0xF8, 0xFE, 0xFF, 0x00},
}};

/// Loads the glyphs without `margin` rows at the top and at the bottom.
void load_glyphs(int margin)
{
    // `code` is a copy that counts up glyph by glyph: four arrows from 20 fill 20 to 23.
    const auto load = [&](std::uint8_t code, const auto& glyphs) {
        for (const auto& rows : glyphs)
            platform::video().glyphs[code++].assign(rows.begin() + margin, rows.end() - margin);
    };
    // A margin of 1 turns 16 rows into 14. Nothing visible is lost, as the first and last rows of
    // these glyphs are all blank; a new glyph must keep them so.
    load(first_arrow, vga_chars);
    load(logo.front(), tv_logo);
}

platform::adapter_kind detectgraph()
{
    return platform::pc().monitor->adapter();
}

void set_adapter(adapter found, int last_x, int last_y)
{
    graphics = found;
    xmax = last_x;
    ymax = last_y;
}

} // namespace

void get_graphics()
{
    using enum platform::adapter_kind;
    switch (detectgraph()) {
    case ega:
    case ega64:
    case ega_mono: set_adapter(adapter::ega, 639, 349); break;
    case vga:
    case ibm8514: set_adapter(adapter::vga, 639, 479); break;
    case hercules: set_adapter(adapter::hercules, 719, 347); break;
    case att400: set_adapter(adapter::att, 639, 399); break;
    // Any other adapter counts as having no graphics, which has_graphics() then reports.
    default: set_adapter(adapter::none, 0, 0); break;
    }
}

bool has_graphics()
{
    return graphics != adapter::none;
}

bool is_ega_or_vga()
{
    return graphics == adapter::ega || graphics == adapter::vga;
}

void patch_driver(std::uint8_t /*mode*/)
{
    // Only the limits change, while `graphics` stays as detected. A later get_graphics() would set
    // the limits back.
    xmax = 799;
    ymax = 599;
}

void vga_setchars()
{
    load_glyphs(0);
}

void ega_setchars()
{
    load_glyphs(1);
}

void restore_vga_charset()
{
    platform::video().glyphs.clear();
}

void restore_ega_charset()
{
    platform::video().glyphs.clear();
}

void set_blink(bool blink)
{
    platform::video().blink = blink;
}

void prepare_text_mode(bool blink)
{
    // A terminal takes no glyphs, but can have bright backgrounds.
    if (!has_graphics())
        set_blink(blink);
    // Hercules and AT&T adapters leave here with nothing changed, and a screen without graphics
    // leaves with only its blink bit set.
    if (!is_ega_or_vga())
        return;
    graphics == adapter::ega ? ega_setchars() : vga_setchars();
    set_blink(blink);
    shape_cursor(false);
}

void restore_text_mode()
{
    if (!is_ega_or_vga())
        return;
    graphics == adapter::ega ? restore_ega_charset() : restore_vga_charset();
    // Blinking is switched on whatever it was before, since prepare_text_mode() keeps no record of
    // the earlier setting.
    set_blink(true);
    shape_cursor(true);
}

void my_gotoxy(int x, int y)
{
    platform::video().cursor.x = x;
    platform::video().cursor.y = y;
}

void hide_cursor()
{
    // The row below the last one is off the screen: with 25 rows, `lastline` is 24 and the cursor
    // goes to row 25. It stays hidden until my_gotoxy() places it again.
    my_gotoxy(80, lastline + 1);
}

void def_cursor(int start, int end)
{
    platform::video().cursor.first_line = start;
    platform::video().cursor.last_line = end;
}

void shape_cursor(bool inserting)
{
    def_cursor(inserting ? 6 : 0, 7);
}

} // namespace services
