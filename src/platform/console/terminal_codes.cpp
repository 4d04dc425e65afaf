#include "platform/console/terminal_codes.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

/// The parameters of the code that shapes the cursor.
enum cursor_style { users_own = 0, blinking_block = 1, blinking_underline = 3 };

/// Delays such as "$<5>" are for terminals with moving parts.
std::string without_padding(std::string code)
{
    for (auto start = code.find("$<"); start != std::string::npos; start = code.find("$<"))
        code.erase(start, code.find('>', start) - start + 1);
    return code;
}

std::string code(const char* capability)
{
    const char* text = tigetstr(capability);
    // A name that the entry does not know at all gives -1.
    return text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1 ? without_padding(text) : "";
}

std::string filled(const std::string& pattern, int first, int second = 0)
{
    const char* text = pattern.empty() ? nullptr : tiparm(pattern.c_str(), first, second);
    return text != nullptr ? text : "";
}

bool load_entry(const char* name)
{
    del_curterm(cur_term);
    int error = 0;
    return setupterm(name, STDOUT_FILENO, &error) == OK;
}

} // namespace

std::optional<terminal_codes> look_up_terminal(const std::string& name)
{
    // A terminal that is newer than the host's database, as often over ssh, will understand xterm's codes.
    if (name.empty() || !(load_entry(name.c_str()) || load_entry("xterm-256color")) || code("cup").empty())
        return std::nullopt;

    const auto shape = code("Ss");
    // The last picture is cleared in any case: GNU screen, as it is set up at first, claims a second screen
    // that it does not have.
    const auto normal_screen = code("clear") + code("rmcup");
    return terminal_codes{
        .enter = code("smcup"),
        .leave = code("sgr0") + normal_screen + code("cnorm") + filled(shape, users_own),
        .clear = code("clear"),
        .move_to = [pattern = code("cup")](int x, int y) { return filled(pattern, y, x); },
        .last_cell_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0,
        .colors = code("setaf").empty() ? 0 : tigetnum("colors"),
        .foreground = [pattern = code("setaf")](int color) { return filled(pattern, color); },
        .background = [pattern = code("setab")](int color) { return filled(pattern, color); },
        .plain = code("sgr0"),
        .bold = code("bold"),
        .blink = code("blink"),
        .reverse = code("rev"),
        .no_cursor = code("civis"),
        .underline_cursor = code("cnorm") + filled(shape, blinking_underline),
        .block_cursor = code("cnorm") + (shape.empty() ? code("cvvis") : filled(shape, blinking_block)),
    };
}

} // namespace platform
