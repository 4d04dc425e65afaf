#include "platform/standard_input.h"

#include "platform/encoding.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace platform {
namespace {

constexpr std::size_t longest_utf8_character = 4;

/// The terminal without echo and line editing. Signals are held until it is as it was, so that Ctrl-C and
/// Ctrl-Z leave a usable shell.
class single_key_mode {
public:
    single_key_mode()
    {
        sigset_t held;
        pthread_sigmask(SIG_BLOCK, nullptr, &held);
        held_signals_ = ::signalfd(-1, &held, 0);

        ::tcgetattr(STDIN_FILENO, &before_);
        auto mode = before_;
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }

    ~single_key_mode()
    {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &before_);
        ::close(held_signals_);
    }

    single_key_mode(const single_key_mode&) = delete;
    single_key_mode& operator=(const single_key_mode&) = delete;

    /// False if a signal came first.
    bool wait_for_key() const
    {
        std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {held_signals_, POLLIN, 0}}};
        return ::poll(sources.data(), sources.size(), -1) > 0 && sources.front().revents != 0;
    }

    /// Without line editing, Ctrl-D arrives as a byte like any other.
    bool ends_input(char byte) const { return static_cast<cc_t>(byte) == before_.c_cc[VEOF]; }

private:
    undisturbed holding_;
    int held_signals_;
    termios before_{};
};

} // namespace

bool input_stream::is_interactive() const
{
    return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0;
}

std::optional<char> input_stream::next_byte()
{
    char byte = 0;
    return ::read(STDIN_FILENO, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
}

std::optional<char> input_stream::next_key()
{
    if (::isatty(STDIN_FILENO) == 0)
        return next_byte();

    for (;;) {
        const single_key_mode terminal;
        if (!terminal.wait_for_key())
            continue;
        const auto byte = next_byte();
        // A cursor or function key is several bytes, but one key.
        if (byte == character_of(key::esc))
            ::tcflush(STDIN_FILENO, TCIFLUSH);
        return byte && terminal.ends_input(*byte) ? std::nullopt : byte;
    }
}

input_stream& host_input()
{
    static input_stream instance;
    return instance;
}

bool is_interactive()
{
    return pc().standard_input->is_interactive();
}

std::optional<std::string> read_line(std::size_t limit)
{
    auto& input = *pc().standard_input;
    auto byte = input.next_byte();
    if (!byte)
        return std::nullopt;

    std::string line;
    for (; byte && *byte != '\n'; byte = input.next_byte())
        if (*byte != '\r' && line.size() < limit * longest_utf8_character)
            line += *byte;
    return cp437(line).substr(0, limit);
}

std::optional<char> read_single_key()
{
    return pc().standard_input->next_key();
}

} // namespace platform
