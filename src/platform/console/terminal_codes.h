#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// What to send to one kind of terminal. What it can't do is an empty text.
struct terminal_codes {
    /// To the screen for full-screen programs, and back with everything as the shell expects it.
    std::string enter;
    std::string leave;

    std::string clear;
    std::function<std::string(int x, int y)> move_to;
    /// Whether writing the bottom right cell would scroll the screen.
    bool last_cell_scrolls = false;

    int colors = 0;
    std::function<std::string(int color)> foreground;
    std::function<std::string(int color)> background;
    std::string plain;
    std::string bold;
    std::string blink;
    std::string reverse;

    std::string no_cursor;
    std::string underline_cursor;
    std::string block_cursor;
};

/// From the terminfo database. None if the terminal can't place its cursor.
std::optional<terminal_codes> look_up_terminal(const std::string& name);

} // namespace platform
