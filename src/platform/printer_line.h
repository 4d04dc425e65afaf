#pragma once

// A printer on a terminal line: a serial port, or a pseudo-terminal that stands for one. The line's settings
// are the operator's; a print changes them only for as long as it runs.

#include <termios.h>

#include <optional>
#include <string>

namespace platform {

/// What a print sets the line to: every byte passes unchanged, and what the printer says is not echoed back
/// to it. Speed, framing and flow control are the printer's, and stay.
termios printing_settings(const termios& line);

/// What a print gives back when it ends: the settings it found, which are the operator's, however raw. Only
/// if a mark holds the settings of a print that nothing could stop from ending early, such as SIGKILL or a
/// power cut, and the line is still exactly as that print set it, are the marked settings given back.
termios settings_to_give_back(const termios& found, const std::optional<termios>& marked);

/// While it exists the line has printing settings, and its mark (line_mark.h) holds its own. It gives them
/// back when it goes, and before a signal ends the program. One at a time.
class printing_line {
public:
    /// Does nothing if the descriptor is not a terminal line. `device` is the line's path.
    printing_line(int descriptor, const std::string& device);
    ~printing_line();
    printing_line(const printing_line&) = delete;
    printing_line& operator=(const printing_line&) = delete;

private:
    bool is_line_;
};

} // namespace platform
