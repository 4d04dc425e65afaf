// A printer on a terminal line, which takes the bytes only as the test reads them.

#include "support/station_directory.h"
#include "support/terminal_session.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace support {
namespace {

/// Every byte of them.
using line_settings = std::vector<unsigned char>;

constexpr std::string_view last_cell = "#";

// A pseudo terminal plays the printer line: the program prints to one end, line, and the test
// reads the other end, printer. While a print runs, a mark file lies in the station directory. The
// tests end prints in various ways and check that the settings of the line come back and the mark
// goes.
class printer_line : public testing::Test {
protected:
    printer_line()
    {
        // The printer end is opened by its member initializer, before this body runs. It must be
        // unlocked before the other end can be opened.
        if (printer < 0 || unlockpt(printer) != 0)
            std::abort();
        line = open(ptsname(printer), O_RDWR | O_NOCTTY | O_CLOEXEC);
        // For /dev/pts/3 this gives .pts/3.line, and the next line turns it into .pts-3.line, a
        // plain file name.
        mark = "." + std::string(ptsname(printer)).substr(5) + ".line";
        mark.replace(mark.find('/'), 1, "-");
        // The probe in the station directory, so that its mark is there too.
        std::filesystem::copy_file(PROBE, files.path("probe"));
        // Some of what a print turns off is on, some not, as on no new line.
        termios operators{};
        tcgetattr(line, &operators);
        cfsetspeed(&operators, B4800);
        operators.c_cflag |= CSTOPB | CRTSCTS;
        operators.c_iflag |= IXOFF | BRKINT;
        operators.c_oflag &= ~ONLCR;
        operators.c_lflag &= ~ECHOE;
        operators.c_cc[VMIN] = 4;
        operators.c_cc[VTIME] = 2;
        set(operators);
    }

    void set(const termios& operators)
    {
        tcsetattr(line, TCSANOW, &operators);
        // Reads the settings back instead of keeping the argument, so that later comparisons start
        // from what the line really has.
        set_by_operator = settings();
    }

    ~printer_line() override
    {
        close(line);
        close(printer);
    }

    line_settings settings() const
    {
        // Zeroed first, so that fields which tcgetattr does not fill compare equal as well.
        termios now{};
        tcgetattr(line, &now);
        line_settings bytes(sizeof now);
        std::memcpy(bytes.data(), &now, sizeof now);
        return bytes;
    }

    bool is_printing() const
    {
        termios now{};
        tcgetattr(line, &now);
        // Both signs are needed: a raw line can be the operator's own choice, and the mark alone
        // does not show that the line has been switched.
        return files.exists(mark) && (now.c_lflag & ICANON) == 0;
    }

    /// The probe, with the line as LPT1 and a print under way.
    std::unique_ptr<terminal_session> printing_probe()
    {
        auto probe = std::make_unique<terminal_session>(
            command_line{"./probe"}, terminal_setup{.environment = {{"TARVOLIN_LPT1", ptsname(printer)}}});
        // The probe draws this cell last, so its screen is complete before the key is sent.
        EXPECT_TRUE(probe->wait_for(last_cell));
        probe->type("P");
        // The job is 256 KiB long, far more than the line holds, so the print stays under way
        // until somebody reads.
        EXPECT_TRUE(probe->wait_until([&] { return is_printing(); }));
        return probe;
    }

    void take_what_was_printed() const
    {
        std::array<char, 4096> bytes;
        // The printer end does not block, so read fails as soon as nothing is waiting, and that
        // ends the loop.
        while (read(printer, bytes.data(), bytes.size()) > 0) {
        }
    }

    /// A print that nothing could stop, which leaves the line raw and its mark behind.
    void kill_a_print()
    {
        const auto killed = printing_probe();
        killed->signal(SIGKILL);
        ASSERT_EQ(killed->wait_for_exit(), killed_by(SIGKILL));
        // Empties the line, so that the bytes of the killed print do not get in the way of the
        // next one.
        take_what_was_printed();
        ASSERT_TRUE(files.exists(mark));
    }

    /// Checks the line while the print runs and after it has ended.
    void print_whole(const line_settings& expected)
    {
        const auto next = printing_probe();
        ASSERT_TRUE(next->wait_until([&] {
            // Reading is part of the wait, because the print cannot finish while its bytes are
            // left lying. 0050 is the code of the P that started it.
            take_what_was_printed();
            return next->screen.text().find("key 1 is 0050") != std::string::npos;
        }));
        // Checked while the probe still runs and again after it has quit, so the settings must be
        // back with the end of the print, not just with that of the program.
        EXPECT_EQ(settings(), expected);
        next->type("Q");
        EXPECT_EQ(next->wait_for_exit(), 0);
        EXPECT_EQ(settings(), expected);
        EXPECT_FALSE(files.exists(mark));
    }

    station_directory files;
    int printer = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    int line;
    std::string mark;
    line_settings set_by_operator;
};

TEST_F(printer_line, is_given_back_with_the_terminal_when_a_signal_ends_a_print)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                             SIGXCPU, SIGSYS, SIGPWR, SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMAX}) {
        // Every signal gets a new probe. It must die of that very signal, not end with a status of
        // its own, and still give back line and terminal first.
        const auto probe = printing_probe();
        probe->signal(number);
        EXPECT_EQ(probe->wait_for_exit(), killed_by(number));
        EXPECT_TRUE(probe->is_restored()) << number;
        EXPECT_EQ(settings(), set_by_operator) << number;
        EXPECT_FALSE(files.exists(mark)) << number;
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

TEST_F(printer_line, a_print_after_sigkill_gives_back_all_that_the_operator_set)
{
    ASSERT_NO_FATAL_FAILURE(kill_a_print());
    // The line is raw at this point, so what the operator had set can only come from what the
    // killed print left behind.
    print_whole(set_by_operator);
}

// Here the line is raw before the print and there is no mark from an earlier one. The print must
// take this for the operator's wish and not make the line cooked again.
TEST_F(printer_line, a_line_made_raw_on_purpose_stays_so_byte_for_byte)
{
    termios cooked{};
    tcgetattr(line, &cooked);
    auto with_cfmakeraw = cooked;
    cfmakeraw(&with_cfmakeraw);
    auto with_stty_raw = cooked;
    // This form leaves c_cflag alone, while the other two also set eight data bits without parity.
    with_stty_raw.c_iflag &= ~(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR | ICRNL |
                               IXON | IXOFF | IUCLC | IXANY | IMAXBEL);
    with_stty_raw.c_oflag &= ~OPOST;
    with_stty_raw.c_lflag &= ~(ISIG | ICANON | XCASE | ECHO | IEXTEN);
    with_stty_raw.c_cc[VMIN] = 1;
    with_stty_raw.c_cc[VTIME] = 0;
    // As Python's tty.setraw() leaves it.
    auto with_setraw = cooked;
    with_setraw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    with_setraw.c_oflag &= ~OPOST;
    with_setraw.c_cflag = (with_setraw.c_cflag & ~(CSIZE | PARENB)) | CS8;
    with_setraw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
    with_setraw.c_cc[VMIN] = 1;
    with_setraw.c_cc[VTIME] = 0;
    for (const auto& raw : {with_cfmakeraw, with_stty_raw, with_setraw}) {
        set(raw);
        print_whole(set_by_operator);
    }
}

TEST_F(printer_line, a_damaged_mark_leaves_the_line_as_found)
{
    ASSERT_NO_FATAL_FAILURE(kill_a_print());
    // Taken after the kill, so these are the raw settings of the print. Half a mark must not be
    // used to change them, but it still has to be gone after the next print.
    const auto left = settings();
    const auto sound = files.read(mark);
    files.write(mark, sound.substr(0, sound.size() / 2));
    print_whole(left);
}

} // namespace
} // namespace support
