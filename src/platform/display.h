#pragma once

#include "platform/keyboard.h"
#include "platform/video.h"

#include <chrono>
#include <optional>

namespace platform {

enum class adapter_kind {
    text_only,
    cga,
    mcga,
    ega,
    ega64,
    ega_mono,
    ibm8514,
    hercules,
    att400,
    vga,
    pc3270
};

/// What the video BIOS would say of the screen.
struct video_mode {
    /// 7 is the monochrome text mode.
    int number = 3;
    int columns = 80;
    /// 0 when the adapter does not tell.
    int rows = 25;
};

/// A screen with its keyboard: the window, the terminal or the tests' fake.
class display {
public:
    virtual ~display() = default;

    virtual adapter_kind adapter() const = 0;
    virtual video_mode mode() const = 0;

    /// Takes the screen if it has not yet, and brings it up to date.
    virtual void show(const video_memory& memory) = 0;

    /// The next key, or none once the time-out has passed. Without a time-out it waits for ever.
    virtual std::optional<key> wait_key(std::optional<std::chrono::milliseconds> timeout) = 0;

    virtual void bell() = 0;

    /// Gives the screen back. Harmless when it was never taken.
    virtual void release() = 0;
};

} // namespace platform
