#pragma once

#include "support/terminal_session.h"

#include <cstdint>
#include <memory>

namespace support {

/// A real program in its window, on an X server of its own, and the operator in front of it.
/// The screen is read off the window's pixels.
class window_session {
public:
    explicit window_session(const command_line& command);
    ~window_session();
    window_session(const window_session&) = delete;
    window_session& operator=(const window_session&) = delete;

    /// Real key events. Keys are X's names or numbers, such as "alt+x Return 29".
    void press(const std::string& keys);
    void type(const std::string& text);
    /// Such as "de" or "us".
    void set_layout(const std::string& name);

    /// The desktop has 1400 by 900 pixels.
    void place(int x, int y, int width, int height);
    /// As a click on the window's close button.
    void close();

    /// 0xRRGGBB, in the window's own coordinates. All is black while a part of it is off the desktop.
    std::uint32_t pixel(int x, int y) const;
    /// All rows, each with a line end, in UTF-8. A cell that is not exactly a glyph of the font is '?'.
    std::string text() const;
    /// If it runs out of patience, it prints the screen and returns false.
    [[nodiscard]] bool wait_for(std::string_view wanted);

    /// The terminal that the program was started from.
    terminal_session& shell() { return *shell_; }

private:
    struct desktop;

    std::unique_ptr<desktop> desktop_;
    std::unique_ptr<terminal_session> shell_;
};

} // namespace support
