#pragma once

// The parallel ports: the printer, the screen dump and the antenna rotor. LPT1 to LPT3 are ports 1 to 3; with
// any other number a call fails.

#include "platform/printer.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace services {

/// The base addresses of LPT1 to LPT3, 0 for a port that is not there. pio_init() sets them.
inline std::array<std::uint16_t, platform::parallel_ports> pio_port{};

/// Finds the ports and pulls their data lines low.
void pio_init();

/// Whether pio_init() found the port.
bool pio_installed(int port);

/// Turns the rotor to the bearing `winkel` ("angle"); `ende` ("end") is the bearing of its end stop.
[[nodiscard]] bool pio_rotor(int port, int winkel, int ende);

/// Whether there is a printer to send to.
[[nodiscard]] bool pio_out_start(int port);
[[nodiscard]] platform::print_result pio_out(int port, std::string_view bytes);

/// Prints the graphics screen, turned by 90 degrees: in ESC/P if `printer_type` is 0, else in PCL.
/// On adapters other than EGA and VGA nothing is sent, which is no failure.
[[nodiscard]] platform::print_result pio_print_screen(int port, int printer_type);

/// The "Error" boxes for a print job and a rotor command that failed. They need the text screen.
void printer_error_box(int port, const platform::print_result& job);
void rotor_error_box(int port);

} // namespace services
