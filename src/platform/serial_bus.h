#pragma once

// The I/O ports and interrupts of the serial hardware: the UARTs and both interrupt controllers.
// There is no thread: handlers run when the program asks, waits, or enables interrupts again. Until then the
// line keeps what has arrived.

#include <chrono>
#include <cstdint>

namespace platform {

/// Puts a UART for the line of that COM number at the base address and on IRQ 0 to 15.
/// False if the line can't be opened or the address is taken.
[[nodiscard]] bool plug_in_uart(int com, std::uint16_t base, int irq);
void unplug_uart(std::uint16_t base);

/// A port with nothing behind it reads FFh.
std::uint8_t read_port(int address);
void write_port(int address, std::uint8_t value);

using interrupt_handler = void (*)();

/// Returns the handler that the vector had.
interrupt_handler exchange_vector(std::uint8_t vector, interrupt_handler handler);

/// Runs the handlers for all that has happened on the lines.
void deliver_interrupts();

/// The same, after sleeping until the line of that UART has a byte, at most for the time-out.
void wait_for_interrupt(std::uint16_t base, std::chrono::milliseconds timeout);

/// While one exists, no handler runs.
class interrupts_disabled {
public:
    interrupts_disabled();
    ~interrupts_disabled();
    interrupts_disabled(const interrupts_disabled&) = delete;
    interrupts_disabled& operator=(const interrupts_disabled&) = delete;

private:
    bool were_enabled_;
};

} // namespace platform
