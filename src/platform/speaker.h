#pragma once

#include <chrono>

namespace platform {

/// What makes the PC speaker heard.
class loudspeaker {
public:
    virtual ~loudspeaker() = default;

    /// Returns when the tone has ended.
    virtual void tone(int hertz, std::chrono::milliseconds duration) = 0;
};

/// Stands in where there is no audio: the display's bell, and the same wait.
loudspeaker& bell_speaker();

/// Shows the screen and sounds a tone to its end. Keys typed meanwhile are kept.
void sound(int hertz, int milliseconds);

} // namespace platform
