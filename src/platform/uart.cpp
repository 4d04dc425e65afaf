/*
 * Emulates the chip's registers on top of a serial line: reads and writes are dispatched by
 * offset, and received bytes wait in a FIFO until the data register is read. Input comes in
 * through listen(); reading a register does not poll the line. Whether an interrupt is due follows
 * from the FIFO, two flags and the enable bits, and reading the interrupt identification both
 * names the cause and lets the next request through.
 */
#include "platform/uart.h"

#include <utility>

namespace platform {

std::uint8_t uart::read(int offset)
{
    if ((line_control_ & divisor_access) != 0 && offset <= divisor_high)
        return divisor_[offset];
    switch (offset) {
    case data: return take_byte();
    case interrupt_enable: return enabled_;
    case interrupt_id: return take_cause();
    case line_control: return line_control_;
    case modem_control: return modem_control_;
    case line_status: return status();
    default: return 0;
    }
}

void uart::write(int offset, std::uint8_t value)
{
    if ((line_control_ & divisor_access) != 0 && offset <= divisor_high) {
        divisor_[offset] = value;
        return;
    }
    switch (offset) {
    case data:
        line_->send(static_cast<char>(value));
        just_emptied_ = true;
        break;
    case interrupt_enable:
        enabled_ = value;
        // Enabling counts as having emptied, so that this interrupt is pending before a first byte
        // was sent.
        just_emptied_ = true;
        break;
    case fifo_control:
        if ((value & clear_rx) != 0) {
            // Bytes the line already holds are fetched first, so that they are dropped with the
            // rest.
            listen({});
            fifo_.clear();
        }
        break;
    case line_control: set_line_control(value); break;
    case modem_control:
        modem_control_ = value;
        line_->set_modem_lines((value & dtr) != 0, (value & rts) != 0);
        break;
    default: break;
    }
}

void uart::listen(std::chrono::milliseconds timeout)
{
    const auto input = line_->receive(timeout);
    fifo_.insert(fifo_.end(), input.bytes.begin(), input.bytes.end());
    garbled_ = garbled_ || input.garbled;
}

bool uart::requests_interrupt() const
{
    return (modem_control_ & out2) != 0 && !acknowledged_ && pending_cause() != cause::none;
}

// The order of the tests is the priority: an error hides waiting data, and data hides the empty
// transmitter.
uart::cause uart::pending_cause() const
{
    if ((enabled_ & on_line_status) != 0 && garbled_)
        return cause::line_error;
    if ((enabled_ & on_data) != 0 && !fifo_.empty())
        return cause::received_data;
    if ((enabled_ & on_transmitter_empty) != 0 && just_emptied_)
        return cause::transmitter_empty;
    return cause::none;
}

std::uint8_t uart::take_byte()
{
    if (fifo_.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(fifo_.front());
    fifo_.pop_front();
    return byte;
}

std::uint8_t uart::take_cause()
{
    // Received data has no flag to clear here: it stays the cause until take_byte() has emptied
    // the FIFO.
    const auto pending = pending_cause();
    if (pending == cause::line_error)
        garbled_ = false;
    if (pending == cause::transmitter_empty)
        just_emptied_ = false;
    acknowledged_ = false;
    return static_cast<std::uint8_t>(pending);
}

// The chip forgets a line error when the status is read. This one keeps it until it was named as the cause,
// so that a handler may read the two registers in either order.
std::uint8_t uart::status() const
{
    return transmitter_idle | (fifo_.empty() ? 0 : data_ready) | (garbled_ ? framing_error : 0);
}

void uart::set_line_control(std::uint8_t value)
{
    // The speed changes only when `divisor_access` goes from set to clear, once both halves can be
    // in. With divisor 12, writing 0x80 and later 0x03 sets 115200 / 12 = 9600. A divisor of 0
    // leaves the speed alone.
    const bool latch_closes = (std::exchange(line_control_, value) & ~value & divisor_access) != 0;
    const unsigned divisor = divisor_[divisor_high] << 8 | divisor_[divisor_low];
    if (latch_closes && divisor != 0)
        line_->set_speed(top_speed / divisor);
}

} // namespace platform
