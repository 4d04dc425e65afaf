#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace platform {

/// What the PC's timer counts in a second.
constexpr int timer_hertz = 1193180;

/// Sampled sound as the PC speaker plays it: one pulse in every period, the longer the higher the sample.
/// All lengths are timer counts.
struct pulse_train {
    std::uint16_t period = 0;
    std::vector<std::uint16_t> pulses;

    std::chrono::milliseconds duration() const;
};

/// What makes the PC speaker heard.
class loudspeaker {
public:
    virtual ~loudspeaker() = default;

    /// Returns when the tone has ended.
    virtual void tone(int hertz, std::chrono::milliseconds duration) = 0;

    /// Returns at once. stop() must follow, when the sound has had its time or to cut it short.
    virtual void start(const pulse_train& sound) = 0;
    virtual void stop() = 0;
};

/// Stands in where there is no audio: the display's bell, and the same wait.
loudspeaker& bell_speaker();

/// Shows the screen and sounds a tone to its end. Keys typed meanwhile are kept.
void sound(int hertz, int milliseconds);

} // namespace platform
