/*
 * Sends host mode frames through the serial driver and puts the replies together byte by byte. A
 * frame goes out as channel, kind, length less one, and text. A reply is read as channel, then
 * code, and the code decides how the contents end: at a NUL, after a counted number of bytes, or
 * at once. Each read of a byte has a deadline, and a missed one gives up the whole reply.
 */
#include "services/tnc_frames.h"

#include "core/bytes.h"
#include "platform/clock.h"

namespace services {
namespace {

using std::chrono::milliseconds;

enum class frame_kind : std::uint8_t { information = 0, command = 1 };

constexpr platform::ticks patience{6};

bool send_frame(port_des& p, int channel, frame_kind kind, std::string_view text)
{
    // An empty text must be refused, as its length less one would wrap round to 255, announcing
    // 256 bytes.
    if (!p.used || text.empty() || text.size() > longest_tnc_text)
        return false;
    core::byte_writer frame;
    frame.u8(static_cast<std::uint8_t>(channel));
    frame.u8(static_cast<std::uint8_t>(kind));
    frame.u8(static_cast<std::uint8_t>(text.size() - 1));
    frame.put(text);
    sio_tx(p, frame.bytes());
    return true;
}

/// The tick count.
platform::ticks timer()
{
    return std::chrono::floor<platform::ticks>(platform::uptime());
}

milliseconds next_deadline()
{
    // The count is rounded down to a whole tick, so the wait lasts between five and six ticks.
    return std::chrono::ceil<milliseconds>(timer() + patience);
}

std::optional<std::uint8_t> read_byte(port_des& p, milliseconds deadline)
{
    // sio_rx() alone would wait without limit.
    if (!sio_wait(p, deadline))
        return std::nullopt;
    return static_cast<std::uint8_t>(sio_rx(p, 1).front());
}

std::optional<std::string> read_text(port_des& p, milliseconds deadline)
{
    std::string text;
    while (const auto byte = read_byte(p, deadline)) {
        if (*byte == 0)
            return text;
        // Bytes beyond the limit are dropped but still read up to the NUL, so that the next reply
        // starts at its own channel byte.
        if (text.size() < longest_tnc_text)
            text += static_cast<char>(*byte);
        // A TNC that never stops talking never makes a wait time out.
        else if (platform::uptime() >= deadline)
            break;
    }
    return std::nullopt;
}

std::optional<std::string> read_data(port_des& p, milliseconds deadline)
{
    const auto last_index = read_byte(p, deadline);
    if (!last_index)
        return std::nullopt;
    std::string data;
    while (const auto byte = read_byte(p, deadline)) {
        data += static_cast<char>(*byte);
        // The count is sent less one: 0 means one byte, 255 means 256.
        if (data.size() > *last_index)
            return data;
    }
    return std::nullopt;
}

std::optional<std::string> read_contents(port_des& p, tnc_code code, milliseconds deadline)
{
    if (code >= tnc_code::success_with_text && code <= tnc_code::monitor_header_with_info)
        return read_text(p, deadline);
    if (code == tnc_code::monitor_info || code == tnc_code::connected_info)
        return read_data(p, deadline);
    // The code is signed, so a byte of 128 or more turns negative and ends up here too.
    return "";
}

} // namespace

bool tnc_send_cmd(port_des& p, int channel, std::string_view text)
{
    return send_frame(p, channel, frame_kind::command, text);
}

bool tnc_send_data(port_des& p, int channel, std::string_view text)
{
    return send_frame(p, channel, frame_kind::information, text);
}

std::optional<tnc_reply> read_tnc_reply(port_des& p)
{
    const auto channel = read_byte(p, next_deadline());
    if (!channel)
        return std::nullopt;
    // The rest of the reply shares one new deadline, however many bytes it has.
    const auto deadline = next_deadline();
    const auto code_byte = read_byte(p, deadline);
    if (!code_byte)
        return std::nullopt;
    const auto code = static_cast<tnc_code>(*code_byte);
    const auto contents = read_contents(p, code, deadline);
    if (!contents)
        return std::nullopt;
    return tnc_reply{*channel, code, *contents};
}

} // namespace services
