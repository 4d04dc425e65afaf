#pragma once

// The interrupt-driven driver for COM1 to COM4, with a receive and a transmit ring per port.

#include "core/secmem.h"
#include "platform/serial_bus.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

/// A port. The caller sets `com` and `baudrate`; a `base`, `irq` or ring size left at 0 gets its default.
/// A ring is empty when its indices are equal, so an overflow loses what was unread.
struct port_des {
    port_des() = default;
    /// Closes the port.
    ~port_des();
    port_des(const port_des&) = delete;
    port_des& operator=(const port_des&) = delete;

    bool used = false;
    std::uint32_t baudrate = 0;
    std::uint16_t base = 0;
    std::uint8_t irq = 0;
    std::uint8_t com = 0;
    /// The transmitter is idle, so no interrupt will come for the next byte.
    bool tx_empty = false;

    core::guarded_vector<char> rx_buf;
    std::uint16_t rx_read = 0;
    std::uint16_t rx_write = 0;
    std::uint16_t rx_size = 0;
    std::uint32_t rx_sum = 0;

    core::guarded_vector<char> tx_buf;
    std::uint16_t tx_read = 0;
    std::uint16_t tx_write = 0;
    std::uint16_t tx_size = 0;
    std::uint32_t tx_sum = 0;

    /// Line errors and ring overflows. They are reported in no other way.
    std::uint16_t error = 0;
    platform::interrupt_handler old_handler = nullptr;
};

constexpr int last_com_port = 4;

/// The open ports by COM number, for their interrupt handlers. Opening and closing keep it up to date.
inline std::array<port_des*, last_com_port + 1> com{};

/// Opens the port with 8N1 and with DTR and RTS off. False if there is no such port, IRQ or speed, or if the
/// port is open already.
[[nodiscard]] bool sio_init_port(port_des& p);

/// Harmless when it is not open.
void sio_close_port(port_des& p);

/// A closed port sends nothing.
void sio_tx(port_des& p, std::string_view bytes);

/// Waits for each byte without a time limit. A closed port has none.
std::string sio_rx(port_des& p, std::size_t count);

/// The number of unread bytes.
std::uint16_t sio_rx_bytes(const port_des& p);

/// Sleeps until there is an unread byte; false once platform::uptime() has reached the deadline without one.
[[nodiscard]] bool sio_wait(const port_des& p, std::chrono::milliseconds deadline);

} // namespace services
