#pragma once

#include <cstdint>

namespace platform {

/// An 8259 for eight request lines, of which line 0 is the most urgent.
class interrupt_controller {
public:
    /// The first controller has IRQ 0 to 7. The second has IRQ 8 to 15 and reports on a line of the first.
    static constexpr int lines = 8;
    static constexpr int cascade_line = 2;
    static constexpr std::uint16_t first_command_port = 0x20;
    static constexpr std::uint16_t first_mask_port = 0x21;
    static constexpr std::uint16_t second_command_port = 0xA0;
    static constexpr std::uint16_t second_mask_port = 0xA1;

    /// Ends the most urgent interrupt in service, whatever the command's low three bits are.
    static constexpr std::uint8_t end_of_interrupt = 0x20;

    /// A set bit shuts its line out.
    std::uint8_t mask = 0xFF;

    bool admits(int line) const
    {
        const int as_urgent = (2 << line) - 1;
        return (mask & 1 << line) == 0 && (in_service_ & as_urgent) == 0;
    }

    void begin_service(int line) { in_service_ |= 1 << line; }

    void command(std::uint8_t value)
    {
        if ((value & ~(lines - 1)) == end_of_interrupt)
            in_service_ &= in_service_ - 1;
    }

private:
    std::uint8_t in_service_ = 0;
};

} // namespace platform
