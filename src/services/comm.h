#pragma once

// The link to a packet-radio controller (TNC) in host mode.

#include "core/fixed_text.h"

#include <cstdint>

namespace services {

/// The TNC_ keys of CONFIG.QX.
struct tnc_settings {
    /// "NONE", "TFPC" or a COM number.
    core::fixed_text<20> tnc_port;
    /// Bit/s, decimal.
    core::fixed_text<10> tnc_baudrate;
    /// The highest channel. Channel 0 is the monitor.
    std::int8_t tnc_channels = 4;
    /// The sizes of each channel's buffers, in units of 4 bytes.
    std::uint16_t tnc_channel_buf = 100;
    std::uint16_t tnc_tx_buf = 50;
    core::fixed_text<10> tnc_mycall;
};

} // namespace services
