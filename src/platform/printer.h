#pragma once

// LPT1 to LPT3 are the files or devices that TARVOLIN_LPT1 and so on name. LPT1 defaults to LPT1.PRN in the
// program directory.

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

constexpr int parallel_ports = 3;

/// The DOS device PRN.
constexpr int standard_printer = 1;

/// Whether the port leads to something that can be written to, or to a file that can be created.
bool port_exists(int port);

/// Sends the bytes unchanged; a file is appended to. False if there is no such port or not all bytes were
/// taken. A device that takes nothing for ten seconds is given up. A file is left as it was when not all of
/// the job could be added; what a device has taken can't be called back.
[[nodiscard]] bool send_to_printer(int port, std::string_view bytes);

/// Whether the last job sent to the port failed and is still in part in its file, because even cutting it off
/// failed.
[[nodiscard]] bool job_left_in_file(int port);

/// The pins D0 to D7 of the parallel ports: the host's, or the tests' fake.
class data_lines {
public:
    virtual ~data_lines() = default;

    /// Puts one state after the other on the lines; the last one stays. False unless the port is a real one.
    [[nodiscard]] virtual bool write(int port, std::span<const std::uint8_t> states);
};

} // namespace platform
