#include "platform/printer_line.h"

#include "platform/process.h"

#include <termios.h>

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
    std::atomic<bool> is_printing = false;
    std::array<struct sigaction, NSIG> earlier_actions{};
} printer;

void give_line_back()
{
    if (printer.is_printing.exchange(false))
        tcsetattr(printer.descriptor, TCSANOW, &printer.to_give_back);
}

/// Then the signal does what it would have done without a print, the terminal's give-back too.
void end_program(int number, siginfo_t* cause, void* /*context*/)
{
    const int interrupted_errno = errno;
    give_line_back();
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

bool is_printing_settings(const termios& line)
{
    const auto printing = printing_settings(line);
    return line.c_iflag == printing.c_iflag && line.c_oflag == printing.c_oflag &&
           line.c_lflag == printing.c_lflag && line.c_cc[VMIN] == printing.c_cc[VMIN] &&
           line.c_cc[VTIME] == printing.c_cc[VTIME];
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

termios settings_to_give_back(const termios& found)
{
    if (!is_printing_settings(found))
        return found;
    auto settings = found;
    settings.c_iflag |= ICRNL;
    settings.c_oflag |= OPOST;
    settings.c_lflag |= ISIG | ICANON | ECHO | IEXTEN;
    return settings;
}

printing_line::printing_line(int descriptor) : is_line_(tcgetattr(descriptor, &printer.to_give_back) == 0)
{
    if (!is_line_)
        return;
    const undisturbed changing_over;
    printer.descriptor = descriptor;
    printer.to_give_back = settings_to_give_back(printer.to_give_back);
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
    give_line_back();
    unwatch_signals();
}

} // namespace platform
