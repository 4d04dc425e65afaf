#pragma once

// The link to a packet-radio controller (TNC) in host mode.

#include "core/fixed_text.h"
#include "services/comm_ring.h"
#include "services/tnc_frames.h"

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

struct ch_des {
    core::fixed_text<10> mycall;
    std::int8_t state = 0;
    core::guarded_vector<char> rx_buf;
    std::uint16_t rx_first = 0;
    std::uint16_t rx_last = 0;
    std::uint16_t rx_view = 0;
    core::guarded_vector<char> tx_buf;
    std::uint16_t tx_first = 0;
    std::uint16_t tx_last = 0;
    std::uint16_t tx_view = 0;
};

/// TFPC is only noted; no port is opened for it.
enum class tnc_kind : std::int8_t { none = 0, serial = 1, tfpc = 2 };

struct tnc_link {
    /// Falls back to none, with port and channels freed, whenever the TNC can't be brought into step.
    tnc_kind tnc_type = tnc_kind::none;
    /// The COM number.
    std::int8_t tncport = 0;
    port_des port;
    core::guarded_vector<ch_des> chan;
    /// The channel to poll next.
    std::int8_t tnc_chan = 0;
    /// Outlasts the link.
    comm_ring monitor;
};

/// Starts the link; `tnc_type` tells whether it is up. Settings that make no sense give none, and no message.
/// A monitor ring that the caller has not made gets 100 lines.
void tnc_init(tnc_link& link, const tnc_settings& settings);

/// Polls the next channel and stores what the TNC has monitored.
void tnc_poll(tnc_link& link);

/// Takes the TNC out of host mode and closes a serial link.
void tnc_deinit(tnc_link& link);

/// The TNC's next reply. If it does not come in time there is none, and the link is resynchronised.
std::optional<tnc_reply> tnc_rx(tnc_link& link);

void tnc2hostmode(tnc_link& link);

/// Feeds the TNC single bytes, each with a click, until it answers. Gives the link up after half a minute.
void tnc_resync(tnc_link& link);

} // namespace services
