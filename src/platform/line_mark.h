#pragma once

// While a print has changed a terminal line's settings, a hidden file in the program directory holds the
// line's own. It outlives a print that nothing could stop, such as SIGKILL or a power cut, so that the next
// print can give them back; a line's settings alone can't tell a print's from an operator's.

#include <termios.h>

#include <optional>
#include <string>

namespace platform {

class line_mark {
public:
    /// The mark of the line open at the descriptor, whose path is `device`: ".ttyUSB0.line" for /dev/ttyUSB0.
    line_mark(int descriptor, const std::string& device);

    /// The settings it holds; none if there is no mark, or it is damaged or of another line, or not a file
    /// of its own.
    std::optional<termios> read() const;
    /// Replaces it whole, synced. Whatever else has its name, a link, a directory or a pipe, is left alone,
    /// and then there is no mark.
    [[nodiscard]] bool write(const termios& own) const;
    void remove() const;
    /// Safe in a signal handler.
    void remove_at_once() const;

private:
    bool is_ours() const;
    std::string text_of(const termios& own) const;

    std::string path_;
    /// How the mark names the line: its path and device number.
    std::string device_;
};

} // namespace platform
