#include "platform/keyboard.h"

#include "platform/pc.h"
#include "platform/video.h"

namespace platform {
namespace {

std::optional<key> next_key(std::optional<std::chrono::milliseconds> timeout)
{
    // While keys are waiting, as in a paste, nobody could read the screens in between.
    if (const auto waiting = pc().monitor->wait_key(std::chrono::milliseconds::zero())) {
        flush_screen_now_and_then();
        return waiting;
    }
    flush_screen();
    return pc().monitor->wait_key(timeout);
}

} // namespace

key read_key()
{
    for (;;)
        if (const auto pressed = next_key(std::nullopt))
            return *pressed;
}

std::optional<key> read_key(std::chrono::milliseconds timeout)
{
    return next_key(timeout);
}

} // namespace platform
