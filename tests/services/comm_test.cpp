/*
 * Runs the TNC link against a scripted TNC behind a fake serial port. The fixture hands each byte
 * the link sends to the script, and the script's replies come back as what the link reads. The
 * results show in the monitor's ring of lines, the frames the TNC took in, the tones sounded and
 * the count of allocated blocks. Tests that poll or send first run tnc_init, whose own frames and
 * tones then count too.
 */
#include "services/comm.h"
#include "support/fake_serial.h"
#include "support/pc_test.h"
#include "support/scripted_tnc.h"

namespace services {
namespace {

using namespace std::literals;
using support::tone_heard;

constexpr tone_heard click{100, 100};
constexpr tone_heard given_up{50, 500};

// Channel 0, code 4, then text up to a null byte. The s suffix matters: without it the literal
// would end at its leading null.
std::string header(const std::string& text)
{
    return "\0\4"s + text + '\0';
}

// The length byte holds the size less one, so 256 bytes go out as 255. Empty data cannot be told:
// it would wrap to 255 and announce 256 bytes.
std::string info(const std::string& data, char code = 6)
{
    return "\0"s + code + static_cast<char>(data.size() - 1) + data;
}

class comm : public support::pc_test {
protected:
    comm()
    {
        wire.answer = [this](char byte) { return tnc.hear(byte); };
    }

    std::vector<std::string> lines_from(const std::string& reply)
    {
        // The ring starts afresh, so the lines stand from slot 0 up to comm_write. That holds only
        // while a reply gives fewer than the ten lines the ring has.
        comm_end(link.monitor);
        comm_init(link.monitor, 10);
        tnc.replies = {reply};
        tnc_poll(link);
        std::vector<std::string> lines;
        for (std::size_t line = 0; line < link.monitor.comm_write; ++line)
            lines.emplace_back(link.monitor.comm_buf[line]);
        return lines;
    }

    void expect_given_up()
    {
        EXPECT_EQ(link.tnc_type, tnc_kind::none);
        EXPECT_EQ(tones.back(), given_up);
        EXPECT_EQ(wire.open_port, 0);
        // The monitor has blocks of its own, so it has to end before the count can match.
        comm_end(link.monitor);
        EXPECT_EQ(core::alloc_cnt(), blocks_before);
    }

    // Declared ahead of the TNC, the wire and the link, so the count is taken before these are
    // built.
    std::size_t blocks_before = core::alloc_cnt();
    support::scripted_tnc tnc;
    support::fake_serial wire;
    tnc_settings settings{.tnc_port = "1", .tnc_baudrate = "9600", .tnc_mycall = "DL0TST"};
    tnc_link link;
};

TEST_F(comm, settings_that_name_no_usable_port_open_none)
{
    // 257 would pass for port 1 if it were cut to a byte, and 115201 is one above a common top
    // speed.
    const std::pair<const char*, const char*> cases[] = {
        {"", "9600"},    {"none", "9600"}, {"0", "9600"}, {"5", "9600"}, {"15", "9600"},  {"16", "9600"},
        {"257", "9600"}, {"1", "0"},       {"1", ""},     {"1", "1"},    {"1", "115201"}, {"1", "-9600"}};
    for (const auto& [port, speed] : cases) {
        tnc_init(link, {.tnc_port = port, .tnc_baudrate = speed});
        EXPECT_EQ(link.tnc_type, tnc_kind::none) << port << " at " << speed;
    }
    // -56 is what 200 becomes in a signed byte; the port and speed are good here, so only the
    // channel count can refuse the link.
    settings.tnc_channels = -56;
    tnc_init(link, settings);
    EXPECT_EQ(link.tnc_type, tnc_kind::none);

    tnc_init(link, {.tnc_port = "tfpc", .tnc_baudrate = "9600"});
    tnc_poll(link);
    tnc_deinit(link);
    EXPECT_EQ(link.tnc_type, tnc_kind::tfpc);
    EXPECT_EQ(wire.sent, "");
    EXPECT_EQ(core::alloc_cnt(), blocks_before);
}

TEST_F(comm, what_is_monitored_becomes_lines)
{
    // A line holds 80 characters. A longer header is cut, while info runs on: 256 bytes give three
    // full lines and one of 16. A '\r' ends a line but opens none after it, and adds no empty line
    // after a full one. Percent signs must come through as plain text.
    const std::string full(80, 'x');
    const struct {
        std::string reply;
        std::vector<std::string> lines;
    } cases[] = {
        {header("fm DL1ABC to CQ %s%n"), {"fm DL1ABC to CQ %s%n"}},
        {header(full + "y"), {full}},
        {header(std::string(3000, 'x')), {full}},
        {info("AB\rCD"), {"AB", "CD"}},
        {info("\r%n\r\r"), {"", "%n", ""}},
        {info("a\0\n\x80\xFF~"s), {"a....~"}},
        {info(full + "\ry"), {full, "y"}},
        {info(std::string(256, 'x')), {full, full, full, std::string(16, 'x')}},
        {info("for a channel", 7), {}},
        {"\0\3CONNECTED\0"s, {}},
        {"\0\x84"s, {}},
    };
    tnc_init(link, settings);
    for (const auto& [reply, lines] : cases)
        EXPECT_EQ(lines_from(reply), lines);
    EXPECT_THAT(tones, IsEmpty());
}

TEST_F(comm, the_callers_ring_is_kept_and_its_oldest_line_gives_way)
{
    // Set up before tnc_init, which must not replace it. With two slots, "one" goes to 0, "two" to
    // 1 and "three" back to 0.
    comm_init(link.monitor, 2);
    tnc_init(link, settings);
    tnc.replies = {info("one\rtwo\rthree")};
    tnc_poll(link);
    EXPECT_THAT(link.monitor.comm_buf, ElementsAre("three", "two"));
}

TEST_F(comm, only_texts_that_the_length_byte_can_tell_are_sent)
{
    tnc_init(link, settings);
    tnc.frames.clear();
    EXPECT_FALSE(tnc_send_cmd(link.port, 1, ""));
    EXPECT_FALSE(tnc_send_data(link.port, 1, std::string(257, 'x')));
    EXPECT_TRUE(tnc_send_data(link.port, 2, std::string(256, 'x')));
    // The two refused texts must not have put even part of a frame on the wire.
    EXPECT_THAT(tnc.frames, ElementsAre("2 data " + std::string(256, 'x')));
    EXPECT_EQ(tnc_rx(link).value().channel, 2);
}

TEST_F(comm, a_reply_that_breaks_off_is_no_reply_and_the_link_recovers)
{
    tnc_init(link, settings);
    // Each reply stops at another place: before the channel, before the code, inside a text
    // without its null, before the length, and one byte short, as length 4 announces five and
    // "abcd" has four.
    for (const auto& reply : {""s, "\0"s, "\0\4"s + std::string(3000, 'x'), "\0\6"s, "\0\6\4abcd"s}) {
        tones.clear();
        const auto began = platform::uptime();
        EXPECT_THAT(lines_from(reply), IsEmpty());
        // One click goes with each probe byte. Five of them make a whole frame: channel 1, code 1,
        // length byte 1 for two bytes, and those two. The TNC answers that, and the last tone
        // tells of the recovery.
        EXPECT_THAT(tones, ElementsAre(click, click, click, click, click, tone_heard{800, 100}));
        // The six tones of 100 each make up the 600.
        EXPECT_NEAR((platform::uptime() - began).count(), 600 + 303, 28);
        EXPECT_THAT(lines_from(header("back")), ElementsAre("back"));
    }
}

TEST_F(comm, a_senseless_first_reply_starts_a_resynchronisation)
{
    tnc.replies = {"\0J"s};
    tnc_init(link, settings);
    EXPECT_EQ(tnc.frames.at(1), "1 command \1\1");
    EXPECT_EQ(link.tnc_type, tnc_kind::serial);
}

TEST_F(comm, without_a_tnc_the_start_gives_up_after_one_round_of_probes)
{
    wire.answer = nullptr;
    tnc_init(link, settings);
    // After the switch to host mode comes one frame (channel 0, code 1, length byte 0 for one
    // byte, 'G'), then 300 probes. Each probe clicks and the giving up adds its own tone, hence
    // 301.
    EXPECT_EQ(wire.sent, "\x11\x18\x1BJHOST1\r\0\1\0G"s + std::string(300, '\1'));
    EXPECT_EQ(tones.size(), 301);
    expect_given_up();
}

TEST_F(comm, a_tnc_that_only_stammers_is_given_up)
{
    tnc_init(link, settings);
    // Each byte sent brings one back, so the line is never silent, and the link must still come to
    // an end.
    wire.answer = [](char /*byte*/) { return "\4"; };
    most_tones = 1000;
    tnc_poll(link);
    expect_given_up();
}

TEST_F(comm, a_tnc_that_falls_silent_during_the_set_up_is_given_up)
{
    // Once five frames are in, the script is no longer asked, so the silence falls in the middle
    // of the set-up.
    wire.answer = [this](char byte) { return tnc.frames.size() < 5 ? tnc.hear(byte) : ""; };
    tnc_init(link, settings);
    EXPECT_EQ(tones.size(), 301);
    expect_given_up();
}

} // namespace
} // namespace services
