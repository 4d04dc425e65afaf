#include "platform/printer_line.h"

#include "platform/line_mark.h"
#include "platform/process.h"

#include <termios.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

/// Shared with the signal handlers.
struct line_state {
    int descriptor = -1;
    termios to_give_back{};
    std::optional<line_mark> mark;
    bool is_marked = false;
    std::atomic<bool> is_printing = false;
    std::array<struct sigaction, NSIG> earlier_actions{};
} printer;

bool is_same(const termios& one, const termios& other)
{
    return one.c_iflag == other.c_iflag && one.c_oflag == other.c_oflag && one.c_cflag == other.c_cflag &&
           one.c_lflag == other.c_lflag && one.c_line == other.c_line &&
           std::ranges::equal(one.c_cc, other.c_cc) && cfgetispeed(&one) == cfgetispeed(&other) &&
           cfgetospeed(&one) == cfgetospeed(&other);
}

/// True if it did, and so the mark may go: until the line has its settings back, it must stay. A line that
/// was hung up or unplugged takes none of them, and one may take only some, so they are read back.
bool give_line_back()
{
    if (!printer.is_printing.exchange(false))
        return false;
    termios now{};
    return tcsetattr(printer.descriptor, TCSANOW, &printer.to_give_back) == 0 &&
           tcgetattr(printer.descriptor, &now) == 0 && is_same(now, printer.to_give_back);
}

/// Then the signal does what it would have done without a print, the terminal's give-back too.
void end_program(int number, siginfo_t* cause, void* /*context*/)
{
    const int interrupted_errno = errno;
    if (give_line_back() && printer.is_marked)
        printer.mark->remove_at_once();
    sigaction(number, &printer.earlier_actions[number], nullptr);
    // A bad access happens again on return, and so reaches the earlier handler at its true place.
    const bool recurs = (number == SIGSEGV || number == SIGBUS) && cause->si_code > 0;
    if (!recurs)
        raise(number);
    errno = interrupted_errno;
}

void watch_signals()
{
    for (const int number : deadly_signals()) {
        sigaction(number, nullptr, &printer.earlier_actions[number]);
        if (printer.earlier_actions[number].sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_sigaction = end_program;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(number, &action, nullptr);
    }
}

void unwatch_signals()
{
    for (const int number : deadly_signals())
        sigaction(number, &printer.earlier_actions[number], nullptr);
}

} // namespace

termios printing_settings(const termios& line)
{
    auto raw = line;
    cfmakeraw(&raw);
    raw.c_cflag = line.c_cflag;
    raw.c_iflag |= line.c_iflag & (IXON | IXOFF);
    return raw;
}

termios settings_to_give_back(const termios& found, const std::optional<termios>& marked)
{
    return marked && is_same(found, printing_settings(*marked)) ? *marked : found;
}

printing_line::printing_line(int descriptor, const std::string& device)
    : is_line_(tcgetattr(descriptor, &printer.to_give_back) == 0)
{
    if (!is_line_)
        return;
    const undisturbed changing_over;
    printer.descriptor = descriptor;
    printer.mark.emplace(descriptor, device);
    const auto found = printer.to_give_back;
    printer.to_give_back = settings_to_give_back(found, printer.mark->read());
    // A mark that is not taken up is stale or damaged, and the line's own settings replace it. Without a
    // mark the print goes on all the same: only SIGKILL or a power cut could then leave the line raw.
    printer.is_marked = !is_same(printer.to_give_back, found) || printer.mark->write(found);
    watch_signals();
    printer.is_printing = true;
    const auto printing = printing_settings(printer.to_give_back);
    tcsetattr(descriptor, TCSANOW, &printing);
}

printing_line::~printing_line()
{
    if (!is_line_)
        return;
    // What was written has already passed the line's settings.
    const undisturbed changing_over;
    if (give_line_back() && printer.is_marked)
        printer.mark->remove();
    unwatch_signals();
    printer.mark.reset();
}

} // namespace platform
