#pragma once

#include "platform/memory/arena.h"
#include "platform/memory/registers.h"

namespace platform {

/// The memory functions of DOS: 576 KB of conventional memory, and 96 KB of upper memory blocks behind it.
class dos_memory {
public:
    /// Values of AX. A failed call sets the carry and leaves its error code there.
    enum function : std::uint16_t {
        get_version = 0x3000,
        allocate = 0x4800,
        release = 0x4900,
        get_umb_link = 0x5802,
        set_umb_link = 0x5803
    };

    /// The first that knows upper memory.
    static constexpr std::uint8_t umb_version = 5;

    std::uint8_t version = 6;
    bool umb_link = false;

    void call(registers& cpu);

private:
    enum class error : std::uint16_t { none = 0, invalid_function = 1, out_of_memory = 8, invalid_block = 9 };

    error dispatch(registers& cpu);
    error allocate_block(registers& cpu);
    error release_block(std::uint16_t segment);

    arena conventional_{0x1000, 0xA000};
    arena upper_{0xC800, 0xE000};
};

} // namespace platform
