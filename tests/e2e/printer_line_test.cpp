// A printer on a terminal line, which takes the bytes only as the test reads them.

#include "support/station_directory.h"
#include "support/terminal_session.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace support {
namespace {

using line_settings = std::vector<unsigned>;

constexpr std::string_view last_cell = "#";

class printer_line : public testing::Test {
protected:
    printer_line()
    {
        if (printer < 0 || unlockpt(printer) != 0)
            std::abort();
        line = open(ptsname(printer), O_RDWR | O_NOCTTY | O_CLOEXEC);
        // Those a print turns off are as on a new line, and so the line's own even after SIGKILL.
        termios operators{};
        tcgetattr(line, &operators);
        cfsetspeed(&operators, B4800);
        operators.c_cflag |= CSTOPB | CRTSCTS;
        operators.c_iflag |= IXOFF;
        operators.c_oflag &= ~ONLCR;
        operators.c_lflag &= ~ECHOE;
        tcsetattr(line, TCSANOW, &operators);
        set_by_operator = settings();
    }

    ~printer_line() override
    {
        close(line);
        close(printer);
    }

    line_settings settings() const
    {
        termios now{};
        tcgetattr(line, &now);
        return {now.c_iflag, now.c_oflag, now.c_cflag, now.c_lflag};
    }

    bool is_printing() const { return (settings()[1] & OPOST) == 0; }

    /// The probe, with the line as LPT1 and a print under way.
    std::unique_ptr<terminal_session> printing_probe()
    {
        auto probe = std::make_unique<terminal_session>(
            command_line{PROBE}, terminal_setup{.environment = {{"TARVOLIN_LPT1", ptsname(printer)}}});
        EXPECT_TRUE(probe->wait_for(last_cell));
        probe->type("P");
        EXPECT_TRUE(probe->wait_until([&] { return is_printing(); }));
        return probe;
    }

    void take_what_was_printed() const
    {
        std::array<char, 4096> bytes;
        while (read(printer, bytes.data(), bytes.size()) > 0) {
        }
    }

    station_directory files;
    int printer = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    int line;
    line_settings set_by_operator;
};

TEST_F(printer_line, is_given_back_with_the_terminal_when_a_signal_ends_a_print)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                             SIGXCPU, SIGSYS, SIGPWR, SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMAX}) {
        const auto probe = printing_probe();
        probe->signal(number);
        EXPECT_EQ(probe->wait_for_exit(), killed_by(number));
        EXPECT_TRUE(probe->is_restored()) << number;
        EXPECT_EQ(settings(), set_by_operator) << number;
    }
    // The sanitizers end the program themselves on some of these.
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP}) {
        const auto probe = printing_probe();
        probe->signal(number);
        EXPECT_GT(probe->wait_for_exit(), 0);
        EXPECT_TRUE(probe->is_restored()) << number;
        EXPECT_EQ(settings(), set_by_operator) << number;
    }
}

TEST_F(printer_line, a_print_after_sigkill_leaves_the_line_as_the_operator_set_it)
{
    const auto killed = printing_probe();
    killed->signal(SIGKILL);
    ASSERT_EQ(killed->wait_for_exit(), killed_by(SIGKILL));
    take_what_was_printed();

    const auto next = printing_probe();
    ASSERT_TRUE(next->wait_until([&] {
        take_what_was_printed();
        return next->screen.text().find("key 1 is 0050") != std::string::npos;
    }));
    EXPECT_EQ(settings(), set_by_operator);
    next->type("Q");
    EXPECT_EQ(next->wait_for_exit(), 0);
    EXPECT_EQ(settings(), set_by_operator);
}

} // namespace
} // namespace support
