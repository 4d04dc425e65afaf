#include "platform/clock.h"

#include "platform/pc.h"
#include "platform/video.h"

#include <thread>

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::milliseconds;

class system_timer final : public timer {
public:
    milliseconds wall_time() const override { return since_epoch<std::chrono::system_clock>(); }
    milliseconds monotonic_time() const override { return since_epoch<std::chrono::steady_clock>(); }
    void sleep(milliseconds duration) override { std::this_thread::sleep_for(duration); }

private:
    template <class Clock>
    static milliseconds since_epoch()
    {
        return floor<milliseconds>(Clock::now().time_since_epoch());
    }
};

milliseconds dos_time()
{
    return pc().clock->wall_time() + pc().clock_offset;
}

} // namespace

timer& host_timer()
{
    static system_timer instance;
    return instance;
}

date_time now()
{
    const auto time = dos_time();
    const auto midnight = floor<days>(time);
    const std::chrono::year_month_day date{std::chrono::sys_days{midnight}};
    const std::chrono::hh_mm_ss of_day{time - midnight};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(of_day.hours().count()),
            static_cast<int>(of_day.minutes().count()),
            static_cast<int>(of_day.seconds().count())};
}

void set_clock(int hour, int minute)
{
    const auto time = dos_time();
    pc().clock_offset += floor<days>(time) + std::chrono::hours{hour} + std::chrono::minutes{minute} - time;
}

milliseconds until_next_minute()
{
    constexpr std::chrono::minutes minute{1};
    return minute - dos_time() % minute;
}

milliseconds uptime()
{
    return pc().clock->monotonic_time();
}

void delay(milliseconds duration)
{
    flush_screen();
    pc().clock->sleep(duration);
}

} // namespace platform
