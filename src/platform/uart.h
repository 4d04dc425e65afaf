#pragma once

#include "platform/serial_line.h"

#include <array>
#include <cstdint>
#include <deque>

namespace platform {

/// An 8250 with a receive FIFO. Its transmitter is empty again as soon as the line has taken the byte.
class uart {
public:
    /// The registers, by their distance from the base address.
    static constexpr int data = 0;
    static constexpr int interrupt_enable = 1;
    static constexpr int interrupt_id = 2;
    static constexpr int fifo_control = 2;
    static constexpr int line_control = 3;
    static constexpr int modem_control = 4;
    static constexpr int line_status = 5;
    static constexpr int register_count = 8;
    /// In place of the first two while line control has `divisor_access`.
    static constexpr int divisor_low = 0;
    static constexpr int divisor_high = 1;

    /// The speed at a divisor of 1.
    static constexpr unsigned top_speed = 115200;

    enum enable_bits : std::uint8_t { on_data = 0x01, on_transmitter_empty = 0x02, on_line_status = 0x04 };
    enum fifo_bits : std::uint8_t { fifos_on = 0x01, clear_rx = 0x02, clear_tx = 0x04, trigger_at_8 = 0x80 };
    enum line_bits : std::uint8_t { format_8n1 = 0x03, divisor_access = 0x80 };
    /// OUT2 connects the interrupt to the bus.
    enum modem_bits : std::uint8_t { dtr = 0x01, rts = 0x02, out2 = 0x08 };
    enum status_bits : std::uint8_t {
        data_ready = 0x01,
        framing_error = 0x08,
        any_error = 0x1E,
        transmitter_idle = 0x60
    };

    /// The low bits of the interrupt identification.
    enum class cause : std::uint8_t { none = 1, transmitter_empty = 2, received_data = 4, line_error = 6 };
    static constexpr std::uint8_t cause_bits = 0x07;

    explicit uart(std::unique_ptr<serial_line> line) : line_(std::move(line)) {}

    std::uint8_t read(int offset);
    void write(int offset, std::uint8_t value);

    /// Fills the FIFO with what the line has, or brings within the time-out.
    void listen(std::chrono::milliseconds timeout);

    /// Whether it asks for an interrupt. Once acknowledged, it asks again only after it was asked for the
    /// cause.
    bool requests_interrupt() const;
    void acknowledge() { acknowledged_ = true; }

private:
    cause pending_cause() const;
    std::uint8_t take_byte();
    std::uint8_t take_cause();
    std::uint8_t status() const;
    void set_line_control(std::uint8_t value);

    std::unique_ptr<serial_line> line_;
    std::deque<char> fifo_;
    std::array<std::uint8_t, 2> divisor_{};
    std::uint8_t enabled_ = 0;
    std::uint8_t line_control_ = 0;
    std::uint8_t modem_control_ = 0;
    bool garbled_ = false;
    bool just_emptied_ = false;
    bool acknowledged_ = false;
};

} // namespace platform
