#pragma once

#include <cstdint>

namespace services {

/// A text attribute: the foreground in the low nibble, the background in the high one.
using attribute = std::uint8_t;

namespace color {
// clang-format off
enum : std::uint8_t {
    black, blue, green, cyan, red, magenta, brown, lightgray,
    darkgray, lightblue, lightgreen, lightcyan, lightred, lightmagenta, yellow, white,
};
// clang-format on
} // namespace color

/// The foreground colour on the background of `surface`.
constexpr attribute on_background(std::uint8_t foreground, attribute surface)
{
    return static_cast<attribute>((surface & 0xF0) | foreground);
}

// The screen's colours, from CONFIG.QX. One that is not set there is black on black.

inline attribute textcol = 0;
/// The entry line and the fields of the QSO being entered.
inline attribute invcol = 0;
/// The title, statistics and status rows.
inline attribute titlecol = 0;
/// Windows, menus and boxes.
inline attribute menucol = 0;
/// The selection bar and the fields in a window.
inline attribute menuinvcol = 0;
inline attribute numbercol = 0;
inline attribute activebuttoncol = 0;
inline attribute passivebuttoncol = 0;

// The colours of maps and charts.

inline std::uint8_t mapcol = 0;
inline std::uint8_t bordercol = 0;
inline std::uint8_t maptextcol = 0;
/// The lines between squares, and those between fields.
inline std::uint8_t gridcol = 0;
inline std::uint8_t gridinvcol = 0;

} // namespace services
