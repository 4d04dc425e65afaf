#pragma once

// The programs draw into video memory; a display shows it when the screen is flushed.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform {

struct cell {
    std::uint8_t character = ' ';
    /// Foreground in the low nibble, background in the high one.
    std::uint8_t attribute = 0x07;

    bool operator==(const cell&) const = default;
};

/// Off the screen it is invisible. The scan lines count as in a font eight lines high.
struct text_cursor {
    int x = 0;
    int y = 0;
    int first_line = 6;
    int last_line = 7;

    bool operator==(const text_cursor&) const = default;
};

/// One byte per row, the leftmost pixel in the highest bit.
using glyph = std::vector<std::uint8_t>;

/// Colour numbers 0 to 15, row by row.
struct pixel_plane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const pixel_plane&) const = default;
};

struct video_memory {
    int columns = 80;
    int rows = 25;
    std::vector<cell> cells = std::vector<cell>(std::size_t{80} * 25);
    text_cursor cursor;
    /// Whether attribute bit 7 blinks or brightens the background.
    bool blink = true;
    /// The program's own glyphs, in place of the font's.
    std::map<std::uint8_t, glyph> glyphs;
    /// In a graphics mode this is shown instead of the cells.
    std::optional<pixel_plane> graphics;

    cell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * columns + x]; }
    const cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y) * columns + x]; }
    bool contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }

    bool operator==(const video_memory&) const = default;
};

video_memory& video();

/// Blank text of that size.
void set_text_mode(int columns, int rows);

/// Shows video memory. The first flush takes the screen: the window opens, the terminal changes over.
void flush_screen();

/// Flushes if the picture has stood still long enough for the eye to notice.
void flush_screen_now_and_then();

/// Gives the screen back as it was found.
void release_screen();

} // namespace platform
