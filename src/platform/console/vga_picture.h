#pragma once

// What a VGA makes of video memory.

#include "platform/video.h"

#include <array>

namespace platform {

/// The 16 colours as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> vga_palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

enum class blink_phase { lit, dark };

bool anything_blinks(const video_memory& memory);

/// The graphics, or else the text in cells of 8 by 16 pixels with its cursor.
pixel_plane vga_picture(const video_memory& memory, blink_phase phase);

} // namespace platform
