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

/// What became of a print job.
struct print_result {
    bool printed = false;
    /// It failed, and a part of it stays in its file, because it could not be taken off again.
    bool part_left_in_file = false;

    explicit operator bool() const { return printed; }
};

/// Sends the bytes unchanged; a file is appended to. It fails if there is no such port or not all bytes were
/// taken. A device that takes nothing for ten seconds is given up. Two jobs on one port, from any of the
/// suite's programs, take turns: one that finds the port busy waits as long and then fails. A file is left
/// as it was when not all of the job could be added and made sure; what a device has taken can't be called
/// back.
[[nodiscard]] print_result send_to_printer(int port, std::string_view bytes);

/// The pins D0 to D7 of the parallel ports: the host's, or the tests' fake.
class data_lines {
public:
    virtual ~data_lines() = default;

    /// Puts one state after the other on the lines; the last one stays. False unless the port is a real one.
    [[nodiscard]] virtual bool write(int port, std::span<const std::uint8_t> states);
};

} // namespace platform
