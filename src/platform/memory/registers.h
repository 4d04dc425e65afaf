#pragma once

#include <cstdint>

namespace platform {

/// What a call to DOS or to a memory driver takes and gives back.
struct registers {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t dx = 0;
    std::uint16_t es = 0;
    /// The parameter block that DS:SI points to.
    const void* ds_si = nullptr;
    /// The entry point that ES:BX points to.
    void (*es_bx)(registers&) = nullptr;
    bool carry = false;
};

constexpr std::uint8_t high_byte(std::uint16_t word)
{
    return static_cast<std::uint8_t>(word >> 8);
}

constexpr std::uint8_t low_byte(std::uint16_t word)
{
    return static_cast<std::uint8_t>(word);
}

constexpr std::uint16_t make_word(std::uint8_t high, std::uint8_t low = 0)
{
    return static_cast<std::uint16_t>(high << 8 | low);
}

} // namespace platform
