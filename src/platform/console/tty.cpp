#include "platform/console/tty.h"

#include "platform/process.h"
#include "platform/terminal_size.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

namespace platform::tty {
namespace {

constexpr int for_ever = -1;
/// A terminal that takes no more output must not keep the program from ending.
constexpr int farewell_patience_ms = 1000;

/// Shared with the signal handlers, as is every function that give_back() calls.
struct line_state {
    /// Standard input and output, or the controlling terminal where they are not both one.
    int input = STDIN_FILENO;
    int output = STDOUT_FILENO;
    std::string enter;
    std::string leave;
    termios found{};
    std::atomic<bool> taken = false;
    std::atomic<bool> disturbed = false;
    /// Wakes read() even if the signal came just before it began to wait.
    int wake_up = -1;
    int real_errors = -1;
    int held_errors = -1;
    std::array<struct sigaction, NSIG> earlier_actions{};
    /// After a stack overflow the handler needs a stack of its own.
    std::array<char, 65536> handler_stack{};
} line;

using buffer = std::array<char, 4096>;

bool becomes_writable(int descriptor, int patience_ms)
{
    pollfd output{descriptor, POLLOUT, 0};
    return poll(&output, 1, patience_ms) != 0;
}

void write_all(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto count = ::write(descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno == EAGAIN)
            becomes_writable(descriptor, for_ever);
        else if (errno != EINTR)
            return;
    }
}

void hold_errors()
{
    line.held_errors = isatty(STDERR_FILENO) != 0 ? memfd_create("held errors", MFD_CLOEXEC) : -1;
    if (line.held_errors >= 0)
        dup2(line.held_errors, STDERR_FILENO);
}

void pass_on_errors()
{
    if (line.held_errors < 0)
        return;
    dup2(line.real_errors, STDERR_FILENO);
    lseek(line.held_errors, 0, SEEK_SET);
    buffer bytes;
    for (ssize_t count = 0; (count = ::read(line.held_errors, bytes.data(), bytes.size())) > 0;)
        write_all(STDERR_FILENO, {bytes.data(), static_cast<std::size_t>(count)});
    close(line.held_errors);
}

void note_disturbance(int /*number*/, siginfo_t* /*cause*/, void* /*context*/)
{
    const int interrupted_errno = errno;
    line.disturbed = true;
    eventfd_write(line.wake_up, 1);
    errno = interrupted_errno;
}

void end_program(int number, siginfo_t* cause, void* /*context*/)
{
    give_back();
    sigaction(number, &line.earlier_actions[number], nullptr);
    // A bad access happens again on return, so a sanitizer or a core dump gets its true place.
    const bool recurs = (number == SIGSEGV || number == SIGBUS) && cause->si_code > 0;
    if (!recurs)
        raise(number);
}

void suspend_program(int number, siginfo_t* cause, void* context)
{
    const int interrupted_errno = errno;
    give_back();
    struct sigaction own {};
    sigaction(number, &line.earlier_actions[number], &own);
    raise(number);
    sigaction(number, &own, nullptr);
    note_disturbance(number, cause, context);
    errno = interrupted_errno;
}

void handle(int number, void (*handler)(int, siginfo_t*, void*), int flags = 0)
{
    sigaction(number, nullptr, &line.earlier_actions[number]);
    if (line.earlier_actions[number].sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK | flags;
    sigaction(number, &action, nullptr);
}

void watch_signals()
{
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = line.handler_stack.data(), .ss_size = line.handler_stack.size()};
        sigaltstack(&stack, nullptr);
    }
    for (const int number : deadly_signals())
        handle(number, end_program);
    handle(SIGTSTP, suspend_program, SA_NODEFER);
    handle(SIGCONT, note_disturbance);
    handle(SIGWINCH, note_disturbance);
}

/// Even if the signal is ignored or never comes: no key can follow.
[[noreturn]] void hang_up()
{
    give_back();
    std::signal(SIGHUP, SIG_DFL);
    raise(SIGHUP);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

bool open()
{
    if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0)
        return true;
    const int own = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (own < 0)
        return false;
    line.input = line.output = own;
    return true;
}

std::optional<video_mode> size()
{
    return terminal_size_of(line.output);
}

void prepare(std::string enter, std::string leave)
{
    line.enter = std::move(enter);
    line.leave = std::move(leave);
    line.wake_up = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    line.real_errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    watch_signals();
    std::atexit(give_back);
}

void take()
{
    // In the background this stops the program until the shell has handed the terminal over.
    tcdrain(line.output);

    const undisturbed changing_over;
    line.disturbed = false;
    if (!line.taken) {
        tcgetattr(line.input, &line.found);
        hold_errors();
    }
    termios raw = line.found;
    cfmakeraw(&raw);
    tcsetattr(line.input, TCSANOW, &raw);
    if (!line.taken.exchange(true))
        write(line.enter);
}

void give_back()
{
    const undisturbed changing_over;
    if (!line.taken.exchange(false))
        return;
    tcsetattr(line.input, TCSANOW, &line.found);
    if (!becomes_writable(line.output, farewell_patience_ms))
        tcflush(line.output, TCOFLUSH);
    write(line.leave);
    pass_on_errors();
}

bool was_disturbed()
{
    return line.disturbed;
}

void write(std::string_view bytes)
{
    write_all(line.output, bytes);
}

std::string read(std::optional<std::chrono::milliseconds> timeout)
{
    std::array<pollfd, 2> sources{{{line.input, POLLIN, 0}, {line.wake_up, POLLIN, 0}}};
    const auto patience_ms = timeout ? std::clamp<std::int64_t>(timeout->count(), 0, INT_MAX) : for_ever;
    if (poll(sources.data(), sources.size(), static_cast<int>(patience_ms)) <= 0)
        return {};
    if (eventfd_t signals = 0; sources[1].revents != 0 && eventfd_read(line.wake_up, &signals) == 0)
        return {};

    buffer bytes;
    const auto count = ::read(line.input, bytes.data(), bytes.size());
    if (count > 0)
        return {bytes.data(), static_cast<std::size_t>(count)};
    if (count == 0 || (errno != EINTR && errno != EAGAIN))
        hang_up();
    return {};
}

} // namespace platform::tty

// The sanitizers call these before they report, and then end the program without a signal.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __asan_on_error()
{
    platform::tty::give_back();
}

extern "C" void __ubsan_on_report()
{
    platform::tty::give_back();
}
// NOLINTEND(bugprone-reserved-identifier)
