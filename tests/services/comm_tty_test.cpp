// The TNC link through a real pseudo-terminal.

#include "services/comm.h"
#include "support/pc_test.h"
#include "support/scripted_tnc.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <span>
#include <utility>

namespace services {
namespace {

using namespace std::literals;
using support::tone_heard;

/// The far side of the pseudo-terminal, with the TNC on it.
struct far_side {
    /// The number of bytes that it says in return.
    std::size_t serve_one_byte()
    {
        char byte = 0;
        EXPECT_EQ(::read(descriptor, &byte, 1), 1);
        // A lost byte is read but never reaches the script, so the TNC sees a frame without its
        // beginning.
        if (bytes_to_lose > 0) {
            --bytes_to_lose;
            return 0;
        }
        const auto reply = tnc.hear(byte);
        EXPECT_EQ(::write(descriptor, reply.data(), reply.size()), std::ssize(reply));
        return reply.size();
    }

    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    int descriptor = ::posix_openpt(O_RDWR | O_NOCTTY);
    support::scripted_tnc tnc;
    int bytes_to_lose = 0;
};

/// The real line, kept in step with the far side: every byte under way is waited for, however loaded the
/// machine is, and silence passes on the fake PC's clock.
class lockstep_line final : public platform::serial_line {
public:
    lockstep_line(std::unique_ptr<serial_line> real, far_side& far) : real_(std::move(real)), far_(far) {}

    void set_speed(unsigned bits_per_second) override { real_->set_speed(bits_per_second); }
    void set_modem_lines(bool dtr, bool rts) override { real_->set_modem_lines(dtr, rts); }

    void send(char byte) override
    {
        // The byte must be written before the far side serves it, as its read blocks until one
        // arrives. What it says in return is added up until the next receive.
        real_->send(byte);
        under_way_ += far_.serve_one_byte();
    }

    platform::line_input receive(std::chrono::milliseconds timeout) override
    {
        auto input = real_->receive(0ms);
        // One read may bring only part of a reply, so reading goes on until all the bytes counted
        // in send are in.
        while (input.bytes.size() < under_way_)
            input.bytes += real_->receive(1s).bytes;
        // Only a receive with nothing under way counts as silence, and then the fake clock moves
        // on by the whole time-out. After a reply no fake time passes here.
        if (std::exchange(under_way_, 0) == 0)
            platform::pc().clock->sleep(timeout);
        return input;
    }

private:
    std::unique_ptr<serial_line> real_;
    far_side& far_;
    std::size_t under_way_ = 0;
};

class comm_on_a_tty : public support::pc_test, platform::serial_sockets {
protected:
    comm_on_a_tty()
    {
        // The near side of a pseudo-terminal cannot be opened until it is unlocked.
        EXPECT_EQ(::unlockpt(far.descriptor), 0);
        ::setenv("TARVOLIN_COM2", ::ptsname(far.descriptor), 1);
        // From here on the link gets its ports from open below, which wraps the host's real line.
        platform::pc().sockets = this;
    }

    // The variable must not leak into later tests. Where a test has already closed the descriptor
    // it is -1, and close merely fails.
    ~comm_on_a_tty() override
    {
        ::unsetenv("TARVOLIN_COM2");
        ::close(far.descriptor);
    }

    std::unique_ptr<platform::serial_line> open(int number) override
    {
        auto real = platform::host_serial_sockets().open(number);
        // A port that the host cannot open stays null, so the link sees the failure as it would
        // without the wrapper.
        return real ? std::make_unique<lockstep_line>(std::move(real), far) : nullptr;
    }

    unsigned speed() const
    {
        // 14400 has no constant among the classic termios speeds; termios2 gives the speed as a
        // plain number. Asked on the far side, Linux reports the settings of the near side.
        termios2 mode{};
        ::ioctl(far.descriptor, TCGETS2, &mode);
        return mode.c_ospeed;
    }

    // Taking the frames empties the list, so each check sees only what came since the last one.
    std::vector<std::string> new_frames() { return std::exchange(far.tnc.frames, {}); }

    far_side far;
    tnc_settings settings{
        .tnc_port = "2", .tnc_baudrate = "14400", .tnc_channels = 2, .tnc_mycall = "DL0TST"};
    tnc_link link;
};

TEST_F(comm_on_a_tty, a_tnc_is_set_up_polled_resynchronised_and_let_go)
{
    tnc_init(link, settings);
    ASSERT_EQ(link.tnc_type, tnc_kind::serial);
    EXPECT_EQ(speed(), 14400);
    // Two channels give "Y2", and the call sign goes to channel 0 as well as to both of them.
    EXPECT_THAT(new_frames(), ElementsAre("0 command G", "0 command Y2", "0 command MUSIC",
                                          "0 command I DL0TST", "1 command I DL0TST", "2 command I DL0TST"));
    EXPECT_EQ(link.chan.at(2).rx_buf.size(), 400);

    // Length byte 9 announces ten bytes, from 'Q' to '!'. Among them are \3, \x11 and \x13, which
    // a terminal that is not in raw mode would take as interrupt and flow control instead of
    // passing them on.
    far.tnc.replies = {"\0\5fm DL1ABC to CQ\0"s, "\0\6\x09QRV\r\3\x11\x13\xFF\n!"s};
    for (int poll = 0; poll < 4; ++poll)
        tnc_poll(link);
    // Each poll asks one channel, 0 to 2 and then 0 again, so the next poll is for channel 1.
    EXPECT_THAT(new_frames(), ElementsAre("0 command G", "1 command G", "2 command G", "0 command G"));
    EXPECT_THAT(std::span(link.monitor.comm_buf).first(link.monitor.comm_write),
                ElementsAre("fm DL1ABC to CQ", "QRV", ".....!"));
    EXPECT_THAT(tones, IsEmpty());

    // Without its first byte, the frame's 'G' counts as a length of 72.
    far.bytes_to_lose = 1;
    tnc_poll(link);
    // 'G' is 71, and the length counts from zero. The 72 probes fill up that frame with a click
    // each, and the tone of recovery comes last.
    EXPECT_EQ(tones.size(), 72 + 1);
    EXPECT_EQ(tones.back(), (tone_heard{800, 100}));
    // Drops the misread frame, so that the next check starts from an empty list.
    new_frames();

    tnc_poll(link);
    tnc_deinit(link);
    // The poll goes on with channel 2; channel 1, whose frame was spoilt, is not asked again
    // first. Letting go takes the TNC out of host mode.
    EXPECT_THAT(new_frames(), ElementsAre("2 command G", "0 command JHOST0"));
    EXPECT_EQ(link.tnc_type, tnc_kind::none);
    EXPECT_NE(speed(), 14400);
}

TEST_F(comm_on_a_tty, silence_ends_the_link_and_it_can_be_started_again)
{
    tnc_init(link, settings);
    // The four bytes of the 'G' frame and the 300 probes after it. That uses up the whole number,
    // so the restart below is heard in full.
    far.bytes_to_lose = 4 + 300;
    tnc_poll(link);
    EXPECT_EQ(link.tnc_type, tnc_kind::none);
    EXPECT_EQ(tones.back(), (tone_heard{50, 500}));

    far.tnc = {};
    tnc_init(link, settings);
    EXPECT_EQ(link.tnc_type, tnc_kind::serial);
}

TEST_F(comm_on_a_tty, what_is_not_a_tty_gives_no_link)
{
    files.write("plain", "text");
    for (const char* path : {"missing", "plain"}) {
        ::setenv("TARVOLIN_COM2", path, 1);
        tnc_init(link, settings);
        EXPECT_EQ(link.tnc_type, tnc_kind::none) << path;
    }
    // The plain file must be turned down before a byte is written to it.
    EXPECT_EQ(files.read("plain"), "text");
}

TEST_F(comm_on_a_tty, a_line_that_is_quiet_or_hung_up_sleeps_through_its_time_out)
{
    // This is the host's own line without the wrapper, so the time-outs pass on the real clock.
    const auto line = platform::host_serial_sockets().open(2);
    const auto time_to_receive = [&] {
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(line->receive(20ms).bytes, "");
        return std::chrono::steady_clock::now() - began;
    };
    EXPECT_GE(time_to_receive(), 20ms);
    ::close(std::exchange(far.descriptor, -1));
    // The far side is closed by now. A read from a hung-up terminal returns at once, so the line
    // itself has to sleep out the time; otherwise a caller that polls would spin.
    line->send('x');
    EXPECT_GE(time_to_receive(), 20ms);
}

} // namespace
} // namespace services
