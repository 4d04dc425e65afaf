#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

struct line_input {
    std::string bytes;
    /// Whether the line has seen an overrun, a framing error or a break since it was last asked.
    bool garbled = false;
};

/// The wire behind a UART: a tty, or a test's script. Always 8 data bits, no parity, 1 stop bit.
class serial_line {
public:
    virtual ~serial_line() = default;

    virtual void set_speed(unsigned bits_per_second) = 0;
    virtual void set_modem_lines(bool dtr, bool rts) = 0;

    /// As on any wire, nothing tells whether somebody has heard it.
    virtual void send(char byte) = 0;

    /// What has arrived. If nothing has, it sleeps until something does, at most for the time-out.
    virtual line_input receive(std::chrono::milliseconds timeout) = 0;
};

/// The sockets at the back of the PC.
class serial_sockets {
public:
    virtual ~serial_sockets() = default;

    /// The line at COM1 to COM4; null if there is none.
    virtual std::unique_ptr<serial_line> open(int com) = 0;
};

/// The ttys that TARVOLIN_COM1 to TARVOLIN_COM4 name, /dev/ttyS0 to /dev/ttyS3 by default.
serial_sockets& host_serial_sockets();

} // namespace platform
