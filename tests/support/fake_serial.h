#pragma once

#include "platform/serial_line.h"

#include <functional>
#include <string>

namespace support {

/// Whatever is at the far end of the cable, on any COM port. Waiting for it costs only the fake PC's time.
/// While it exists it stands for the PC's serial sockets; it must outlive the ports opened on it.
class fake_serial final : public platform::serial_sockets {
public:
    fake_serial();
    ~fake_serial() override;
    fake_serial(const fake_serial&) = delete;
    fake_serial& operator=(const fake_serial&) = delete;

    std::unique_ptr<platform::serial_line> open(int com) override;

    /// What the far end says to each byte from the PC.
    std::function<std::string(char)> answer;
    /// On its way to the PC.
    platform::line_input incoming;

    std::string sent;
    /// The COM number last opened; 0 once that line is closed.
    int open_port = 0;
    unsigned speed = 0;
    bool dtr_or_rts = true;

private:
    class line;

    platform::serial_sockets* real_sockets_;
};

} // namespace support
