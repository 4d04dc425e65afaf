#pragma once

// The display adapter: what it is, the program's own glyphs, the blink bit and the cursor.

#include <cstdint>
#include <string_view>

namespace services {

enum class adapter { none = 0, ega = 3, hercules = 7, att = 8, vga = 9 };

inline adapter graphics = adapter::none;
/// The last pixel of the graphics mode.
inline int xmax = 0;
inline int ymax = 0;

/// The two glyphs that side by side show the logo, on EGA and VGA.
constexpr std::string_view logo = "\x01\x02";

/// Sets `graphics`, `xmax` and `ymax`.
void get_graphics();

bool has_graphics();
/// Only these two take the program's own glyphs and cursor shapes.
bool is_ega_or_vga();

/// Makes the graphics mode 800x600. Any SVGA mode number will do.
void patch_driver(std::uint8_t mode);

/// Load the diagonal arrows at codes 20 to 23 and the logo at 1 and 2.
void vga_setchars();
void ega_setchars();
void restore_vga_charset();
void restore_ega_charset();

/// Whether attribute bit 7 blinks, or brightens the background.
void set_blink(bool blink);

/// The own glyphs, the blink bit and the block cursor, as far as the adapter has them.
void prepare_text_mode(bool blink);
/// Undoes prepare_text_mode().
void restore_text_mode();

void my_gotoxy(int x, int y);
void hide_cursor();

/// The cursor's first and last scan line.
void def_cursor(int start, int end);
/// An underline for inserting, a block for overwriting.
void shape_cursor(bool inserting);

} // namespace services
