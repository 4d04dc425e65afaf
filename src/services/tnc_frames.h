#pragma once

// The frames of the WA8DED host mode. The host asks, and the TNC answers every frame with exactly one.

#include "services/sio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

constexpr std::size_t longest_tnc_text = 256;

/// Codes 1 to 5 come with a text, 6 and 7 with data, all others with nothing.
enum class tnc_code : std::int8_t {
    success = 0,
    success_with_text = 1,
    failure = 2,
    link_status = 3,
    monitor_header = 4,
    monitor_header_with_info = 5,
    monitor_info = 6,
    connected_info = 7
};

struct tnc_reply {
    std::uint8_t channel = 0;
    tnc_code code = tnc_code::success;
    /// The data, or the text without its NUL. A text of more than 256 bytes is cut.
    std::string contents;
};

/// Sends a command, or information for the channel. False, and nothing is sent, unless it has 1 to 256 bytes.
bool tnc_send_cmd(port_des& p, int channel, std::string_view text);
bool tnc_send_data(port_des& p, int channel, std::string_view text);

/// None if the reply has not begun after a third of a second, or is not whole after another.
std::optional<tnc_reply> read_tnc_reply(port_des& p);

} // namespace services
