#pragma once

// A printer on a terminal line: a serial port, or a pseudo-terminal that stands for one. The line's settings
// are the operator's; a print changes them only for as long as it runs.

struct termios;

namespace platform {

/// What a print sets the line to: every byte passes unchanged, and what the printer says is not echoed back
/// to it. Speed, framing and flow control are the printer's, and stay.
termios printing_settings(const termios& line);

/// What a print gives back when it ends, from the settings it found: those, which are the operator's, unless
/// they are exactly a print's own, left by one that nothing could stop from ending early, such as SIGKILL or
/// a power cut. Then whatever a print turns off is on again, as on a line that nobody has set, and the rest
/// stays.
termios settings_to_give_back(const termios& found);

/// While it exists the line has printing settings. It gives them back when it goes, and before a signal
/// ends the program. One at a time.
class printing_line {
public:
    /// Does nothing if the descriptor is not a terminal line.
    explicit printing_line(int descriptor);
    ~printing_line();
    printing_line(const printing_line&) = delete;
    printing_line& operator=(const printing_line&) = delete;

private:
    bool is_line_;
};

} // namespace platform
