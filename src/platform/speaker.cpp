#include "platform/speaker.h"

#include "platform/pc.h"
#include "platform/video.h"

namespace platform {
namespace {

class bell final : public loudspeaker {
public:
    void tone(int /*hertz*/, std::chrono::milliseconds duration) override
    {
        pc().monitor->bell();
        pc().clock->sleep(duration);
    }
};

} // namespace

loudspeaker& bell_speaker()
{
    static bell instance;
    return instance;
}

void sound(int hertz, int milliseconds)
{
    flush_screen();
    pc().speaker->tone(hertz, std::chrono::milliseconds{milliseconds});
}

} // namespace platform
