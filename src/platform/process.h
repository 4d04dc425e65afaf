#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The words of the command line, without the program's name.
using arguments = std::vector<std::string>;

/// The first call of every main(): finds the program directory and returns the command line.
arguments start_program(int argc, char** argv);

std::optional<std::string> environment(const std::string& name);

/// printf onto standard output, at once. All of it is UTF-8: pass DOS text through utf8() and paths through
/// printable().
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);

/// Whether anything printed so far was lost, on a full disk for one.
bool print_has_failed();

/// For a program whose result is a file: it goes on when nobody reads its output any more, as behind `|
/// head`.
void outlive_reader();

/// One line on standard error. The screen is given back first, or the line would vanish with it.
void report_failure(std::string_view message);

/// What the program has to say on standard output when its window is closed.
void on_window_closed(std::function<void()> farewell);

/// Ends the program from a wait for a key. Nothing is half-written then, so nothing needs unwinding.
[[noreturn]] void window_closed();

/// Every signal whose default ends the program: the ending ones, a broken pipe and those of its own faults.
const std::vector<int>& deadly_signals();

/// While one exists, signals that would end or stop the program wait. Safe in a signal handler.
class undisturbed {
public:
    undisturbed();
    ~undisturbed();
    undisturbed(const undisturbed&) = delete;
    undisturbed& operator=(const undisturbed&) = delete;

private:
    sigset_t blocked_before_{};
};

} // namespace platform
