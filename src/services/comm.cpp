/*
 * Runs the TNC as an exchange in which command() sends one command and then waits for its reply.
 * tnc_init() opens the port, enters host mode and sets up the channels; after that each tnc_poll()
 * asks one channel and puts monitored traffic into the ring. A reply that fails to come leads from
 * tnc_rx() to tnc_resync(), which finds the TNC again or closes the link. A command can therefore
 * return with the channels gone, which is why is_up() is asked again after it.
 */
#include "services/comm.h"

#include "core/text.h"
#include "platform/clock.h"
#include "platform/speaker.h"

#include <algorithm>

namespace services {
namespace {

constexpr std::uint16_t default_monitor_lines = 100;
constexpr std::size_t buffer_unit = 4;

/// XON, CAN and ESC first: the TNC may be stopped, or hold half a line.
constexpr std::string_view enter_host_mode = "\x11\x18\x1BJHOST1\r";
constexpr std::chrono::milliseconds time_to_change_mode{200};

/// More than the longest frame that the TNC can be waiting for.
constexpr int most_probes = 300;
constexpr int most_resync_rounds = 5;

bool is_up(const tnc_link& link)
{
    return link.tnc_type == tnc_kind::serial;
}

void close_link(tnc_link& link)
{
    sio_close_port(link.port);
    link.chan = core::guarded_vector<ch_des>();
    link.tncport = link.tnc_chan = 0;
    link.tnc_type = tnc_kind::none;
}

bool open_link(tnc_link& link, const tnc_settings& settings)
{
    // Tells by its result alone whether the port is open. `tnc_type` is set only after success, so
    // a TFPC noted by tnc_init() survives the refusal here.
    const int number = core::to_number(settings.tnc_port);
    if (number < 1 || number > last_com_port || settings.tnc_channels < 0)
        return false;
    link.port.com = static_cast<std::uint8_t>(number);
    link.port.baudrate = static_cast<std::uint32_t>(core::to_number(settings.tnc_baudrate));
    link.port.base = link.port.irq = 0;
    if (!sio_init_port(link.port))
        return false;
    link.tncport = static_cast<std::int8_t>(number);
    link.tnc_type = tnc_kind::serial;
    return true;
}

/// None also if the link has been given up.
std::optional<tnc_reply> command(tnc_link& link, int channel, std::string_view text)
{
    return tnc_send_cmd(link.port, channel, text) ? tnc_rx(link) : std::nullopt;
}

void add_channel(tnc_link& link, int channel, const tnc_settings& settings)
{
    // The command at the end may close the link and free the list, so `added` must not be used
    // after it.
    auto& added = link.chan.emplace_back();
    added.mycall = settings.tnc_mycall;
    added.rx_buf.resize(settings.tnc_channel_buf * buffer_unit);
    added.tx_buf.resize(settings.tnc_tx_buf * buffer_unit);
    command(link, channel, core::format("I %s", settings.tnc_mycall.c_str()));
}

bool probe_until_answered(port_des& p)
{
    for (int probes = 1; probes <= most_probes; ++probes) {
        sio_tx(p, "\x01");
        // The click also spaces the probes: 300 of 100 ms make up the half minute.
        platform::sound(100, 100);
        if (sio_rx_bytes(p) > 0)
            return probes < most_probes;
    }
    return false;
}

bool is_unprintable(std::uint8_t byte)
{
    return byte < 0x20 || byte >= 0x80;
}

void store_monitor_info(comm_ring& ring, std::string_view data)
{
    while (!data.empty()) {
        // Without a CR, find() gives the largest value and the line length decides: 100 characters
        // become lines of 80 and 20. A CR right after 80 characters is dropped with them and
        // leaves no empty line. Each pass removes a character or a CR, so the loop ends.
        std::string line(data.substr(0, std::min(data.find('\r'), comm_line_length)));
        data.remove_prefix(line.size());
        if (data.starts_with('\r'))
            data.remove_prefix(1);
        std::ranges::replace_if(line, is_unprintable, '.');
        // The text comes from outside and may hold percent signs, so it must not be the pattern
        // itself.
        comm_printf(ring, "%s", line.c_str());
    }
}

} // namespace

void tnc_init(tnc_link& link, const tnc_settings& settings)
{
    tnc_deinit(link);
    link.tnc_type = core::upper(settings.tnc_port) == "TFPC" ? tnc_kind::tfpc : tnc_kind::none;
    if (!open_link(link, settings))
        return;
    comm_init(link.monitor, default_monitor_lines);
    tnc2hostmode(link);
    command(link, 0, core::format("Y%u", static_cast<unsigned>(settings.tnc_channels)));
    command(link, 0, "MUSIC");
    // The last channel is included, so a setting of 4 makes five. Without the check a link closed
    // by an earlier command would have its list filled again.
    for (int channel = 0; channel <= settings.tnc_channels && is_up(link); ++channel)
        add_channel(link, channel, settings);
}

void tnc_poll(tnc_link& link)
{
    if (const auto reply = command(link, link.tnc_chan, "G")) {
        if (reply->code == tnc_code::monitor_header || reply->code == tnc_code::monitor_header_with_info)
            comm_printf(link.monitor, "%s", reply->contents.c_str());
        else if (reply->code == tnc_code::monitor_info)
            store_monitor_info(link.monitor, reply->contents);
    }
    // If the command has closed the link, the list is empty and the remainder would divide by
    // zero. With five channels, 4 is followed by 0.
    if (is_up(link))
        link.tnc_chan = static_cast<std::int8_t>((link.tnc_chan + 1) % std::ssize(link.chan));
}

void tnc_deinit(tnc_link& link)
{
    if (!is_up(link))
        return;
    command(link, 0, "JHOST0");
    close_link(link);
}

std::optional<tnc_reply> tnc_rx(tnc_link& link)
{
    if (!is_up(link))
        return std::nullopt;
    auto reply = read_tnc_reply(link.port);
    if (!reply)
        tnc_resync(link);
    return reply;
}

void tnc2hostmode(tnc_link& link)
{
    sio_tx(link.port, enter_host_mode);
    platform::delay(time_to_change_mode);
    // Drops what the TNC sent before and during the change, so that the reply to "G" is read from
    // its first byte.
    sio_rx(link.port, sio_rx_bytes(link.port));
    const auto reply = command(link, 0, "G");
    // A missing reply has already been handled in tnc_rx(); this catches one whose code shows that
    // the two sides are out of step.
    if (reply && reply->code > tnc_code::monitor_info)
        tnc_resync(link);
}

void tnc_resync(tnc_link& link)
{
    if (!is_up(link))
        return;
    for (int round = 0; round < most_resync_rounds && probe_until_answered(link.port); ++round) {
        // Reads directly, because tnc_rx() would call this function again on a failure. An answer
        // to a probe is not enough: a whole reply must follow, or the next round begins.
        if (read_tnc_reply(link.port)) {
            platform::sound(800, 100);
            return;
        }
    }
    platform::sound(50, 500);
    close_link(link);
}

} // namespace services
