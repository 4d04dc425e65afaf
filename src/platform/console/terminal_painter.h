#pragma once

#include "platform/console/terminal_codes.h"
#include "platform/video.h"

#include <array>
#include <optional>
#include <string>

namespace platform {

/// Remembers what a terminal shows, and works out the bytes that bring it up to date.
class terminal_painter {
public:
    explicit terminal_painter(terminal_codes codes) : codes_(std::move(codes)) {}

    /// The terminal now has this size and may show anything. What does not fit is left out.
    void start_afresh(int columns, int rows);

    /// Empty if nothing has changed.
    std::string paint(const video_memory& memory);
    /// The last picture again, as far as it is not on the terminal.
    std::string repaint();

private:
    void paint_row(const video_memory& memory, int y, bool whole);
    void paint_cursor(const video_memory& memory);
    void move_to(int x, int y);
    void put(cell shown);

    terminal_codes codes_;
    int columns_ = 0;
    int rows_ = 0;

    video_memory shown_;
    bool is_known_ = false;
    std::optional<std::pair<int, int>> place_;
    std::optional<std::uint8_t> attribute_;
    std::string cursor_code_;

    /// Filled as they are needed.
    std::array<std::string, 256> attribute_codes_;
    std::string output_;
};

} // namespace platform
