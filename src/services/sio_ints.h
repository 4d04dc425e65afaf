#pragma once

// The serial driver's interrupt side.

#include "services/sio.h"

namespace services {

/// The handlers of COM1 to COM4. Each deals with one cause; the UART raises the next at once.
void sio_int1();
void sio_int2();
void sio_int3();
void sio_int4();

/// Hands the next byte of the transmit ring to the UART, or notes that the transmitter has run dry.
void transmit_next(port_des& p);

/// Moves a ring's index on by one.
constexpr void advance(std::uint16_t& index, std::uint16_t ring_size)
{
    index = static_cast<std::uint16_t>((index + 1) % ring_size);
}

} // namespace services
