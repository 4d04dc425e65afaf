#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

/// A key as DOS reports it: a code page 437 character in the low byte, or 0 there and a scan code above it.
enum class key : std::uint16_t {
    backspace = 8,
    tab = 9,
    enter = 13,
    esc = 27,
    space = 32,

    shift_tab = 15 << 8,
    alt_x = 45 << 8,
    f1 = 59 << 8,
    f2 = 60 << 8,
    f3 = 61 << 8,
    f4 = 62 << 8,
    f5 = 63 << 8,
    f6 = 64 << 8,
    f7 = 65 << 8,
    f8 = 66 << 8,
    f9 = 67 << 8,
    f10 = 68 << 8,
    home = 71 << 8,
    up = 72 << 8,
    page_up = 73 << 8,
    left = 75 << 8,
    right = 77 << 8,
    end = 79 << 8,
    down = 80 << 8,
    page_down = 81 << 8,
    ins = 82 << 8,
    del = 83 << 8,
    alt_f1 = 104 << 8,
    alt_f2 = 105 << 8,
    ctrl_up = 141 << 8,
    ctrl_down = 145 << 8,
};

constexpr key character_key(char character)
{
    return static_cast<key>(static_cast<std::uint8_t>(character));
}

constexpr key extended_key(std::uint8_t scan_code)
{
    return static_cast<key>(scan_code << 8);
}

/// The character that the key types; 0 for an extended key.
constexpr char character_of(key pressed)
{
    return static_cast<char>(static_cast<std::uint16_t>(pressed) & 0xFF);
}

/// Shows the screen and sleeps until a key comes.
key read_key();

/// The same, but gives up after the time-out.
std::optional<key> read_key(std::chrono::milliseconds timeout);

} // namespace platform
