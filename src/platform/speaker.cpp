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

    void start(const pulse_train& /*sound*/) override { pc().monitor->bell(); }
    void stop() override {}
};

} // namespace

std::chrono::milliseconds pulse_train::duration() const
{
    using timer_counts = std::chrono::duration<std::int64_t, std::ratio<1, timer_hertz>>;
    return std::chrono::ceil<std::chrono::milliseconds>(timer_counts{std::ssize(pulses) * period});
}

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
