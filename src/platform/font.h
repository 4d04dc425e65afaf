#pragma once

// The PC's fonts, in code page 437. A glyph is one byte per row, the leftmost pixel in the highest bit.

#include <cstdint>
#include <span>

namespace platform {

constexpr int glyph_width = 8;

/// The font of the graphics modes.
std::span<const std::uint8_t, 8> glyph_8x8(std::uint8_t code);

/// The font of the VGA's text mode.
std::span<const std::uint8_t, 16> glyph_8x16(std::uint8_t code);

constexpr bool has_pixel(std::uint8_t glyph_row, int x)
{
    return (glyph_row & (0x80 >> x)) != 0;
}

} // namespace platform
