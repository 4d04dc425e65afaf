/*
 * Draws video memory as a plane of pixels that hold colour numbers. Graphics are passed on as they
 * are; text is drawn cell by cell from glyph, attribute and cursor. Nothing is kept between calls:
 * the caller picks the blink phase, and anything_blinks() tells it whether a cell is set to blink
 * at all.
 */
#include "platform/console/vga_picture.h"

#include "platform/font.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int cell_height = 16;
// The cursor's lines count eighths of a cell: 6 to 7 invert pixel rows 12 to 15.
constexpr int rows_per_cursor_line = cell_height / 8;
constexpr std::uint8_t blink_bit = 0x80;

using cell_rows = std::array<std::uint8_t, cell_height>;

bool blinks(const video_memory& memory, cell shown)
{
    return memory.blink && (shown.attribute & blink_bit) != 0;
}

cell_rows glyph_of(const video_memory& memory, std::uint8_t character)
{
    std::span<const std::uint8_t> source = glyph_8x16(character);
    // A glyph in video memory wins over the font's. One with fewer than 16 rows leaves the rest
    // blank, and a longer one is cut.
    if (const auto own = memory.glyphs.find(character); own != memory.glyphs.end())
        source = own->second;
    cell_rows rows{};
    std::copy_n(source.begin(), std::min(source.size(), rows.size()), rows.begin());
    return rows;
}

/// The cursor stands still, so that an idle program can sleep. It inverts, or a block would hide its
/// character.
void add_cursor(const text_cursor& cursor, cell_rows& rows)
{
    for (int y = 0; y < cell_height; ++y)
        if (const int line = y / rows_per_cursor_line; line >= cursor.first_line && line <= cursor.last_line)
            rows[y] ^= 0xFF;
}

void draw_cell(const video_memory& memory, int column, int row, blink_phase phase, pixel_plane& picture)
{
    const cell shown = memory.at(column, row);
    const std::uint8_t foreground = shown.attribute & 0x0F;
    // Attribute 0x9F has background 1 if bit 7 blinks, and 9 if it brightens.
    const std::uint8_t background = (memory.blink ? shown.attribute & ~blink_bit : shown.attribute) >> 4;

    // In the dark phase the cell is all background. The cursor is added afterwards, so it stays
    // visible on a blinking character.
    auto rows =
        blinks(memory, shown) && phase == blink_phase::dark ? cell_rows{} : glyph_of(memory, shown.character);
    if (memory.cursor.x == column && memory.cursor.y == row)
        add_cursor(memory.cursor, rows);

    for (int y = 0; y < cell_height; ++y) {
        // Row 1, column 3 and y 2 in a picture 640 wide: (16 + 2) * 640 + 3 * 8 = 11544.
        const int first = (row * cell_height + y) * picture.width + column * glyph_width;
        const auto pixels = std::span(picture.pixels).subspan(first, glyph_width);
        for (int x = 0; x < glyph_width; ++x)
            pixels[x] = has_pixel(rows[y], x) ? foreground : background;
    }
}

} // namespace

bool anything_blinks(const video_memory& memory)
{
    return !memory.graphics &&
           std::ranges::any_of(memory.cells, [&](cell shown) { return blinks(memory, shown); });
}

pixel_plane vga_picture(const video_memory& memory, blink_phase phase)
{
    if (memory.graphics)
        return *memory.graphics;
    pixel_plane picture{memory.columns * glyph_width, memory.rows * cell_height};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int row = 0; row < memory.rows; ++row)
        for (int column = 0; column < memory.columns; ++column)
            draw_cell(memory, column, row, phase, picture);
    return picture;
}

} // namespace platform
