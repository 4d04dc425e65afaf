#include "platform/serial_line.h"

#include "platform/process.h"

// The kernel's own terminal settings, since POSIX knows no speeds such as 14400 or 28800.
#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

namespace platform {
namespace {

using std::chrono::milliseconds;

constexpr std::size_t tty_buffer_size = 4096;
constexpr milliseconds longest_wait_for_room{1000};

class tty final : public serial_line {
public:
    tty(int descriptor, const termios2& found)
        : descriptor_(descriptor), found_(found), faults_(count_faults())
    {
        set_speed(found.c_ospeed);
    }

    ~tty() override
    {
        ::ioctl(descriptor_, TCSETSW2, &found_);
        ::close(descriptor_);
    }

    tty(const tty&) = delete;
    tty& operator=(const tty&) = delete;

    void set_speed(unsigned bits_per_second) override
    {
        termios2 raw{};
        raw.c_cflag = CS8 | CREAD | CLOCAL | BOTHER;
        raw.c_ispeed = raw.c_ospeed = bits_per_second;
        raw.c_cc[VMIN] = 1;
        ::ioctl(descriptor_, TCSETS2, &raw);
    }

    void set_modem_lines(bool dtr, bool rts) override
    {
        const int lines = (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0);
        ::ioctl(descriptor_, TIOCMSET, &lines);
    }

    void send(char byte) override
    {
        while (::write(descriptor_, &byte, 1) < 0)
            if (errno != EAGAIN || !wait_for(POLLOUT, longest_wait_for_room))
                return;
    }

    line_input receive(milliseconds timeout) override
    {
        if (!wait_for(POLLIN, timeout))
            return {};
        std::array<char, tty_buffer_size> buffer;
        const auto count = ::read(descriptor_, buffer.data(), buffer.size());
        if (count <= 0) {
            // A line that was hung up is always ready and never has a byte.
            std::this_thread::sleep_for(timeout);
            return {};
        }
        const auto faults_before = faults_;
        faults_ = count_faults();
        return {std::string(buffer.data(), static_cast<std::size_t>(count)), faults_ != faults_before};
    }

private:
    bool wait_for(short event, milliseconds timeout) const
    {
        pollfd request{descriptor_, event, 0};
        return ::poll(&request, 1, static_cast<int>(timeout.count())) > 0;
    }

    /// Stays 0 on a tty that does not count.
    long count_faults() const
    {
        serial_icounter_struct counts{};
        ::ioctl(descriptor_, TIOCGICOUNT, &counts);
        return long{counts.overrun} + counts.buf_overrun + counts.frame + counts.brk;
    }

    int descriptor_;
    termios2 found_;
    long faults_;
};

class host_sockets final : public serial_sockets {
public:
    std::unique_ptr<serial_line> open(int com) override
    {
        const auto path =
            environment("TARVOLIN_COM" + std::to_string(com)).value_or("/dev/ttyS" + std::to_string(com - 1));
        const int descriptor = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return nullptr;
        termios2 found{};
        if (::ioctl(descriptor, TCGETS2, &found) != 0) {
            ::close(descriptor);
            return nullptr;
        }
        return std::make_unique<tty>(descriptor, found);
    }
};

} // namespace

serial_sockets& host_serial_sockets()
{
    static host_sockets instance;
    return instance;
}

} // namespace platform
