#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

/// The source of time: the host's, or the tests' fake.
class timer {
public:
    virtual ~timer() = default;

    /// Since 1970, UTC.
    virtual std::chrono::milliseconds wall_time() const = 0;
    virtual std::chrono::milliseconds monotonic_time() const = 0;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

timer& host_timer();

struct date_time {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

/// Always UTC.
date_time now();

/// Where the clock's correction is kept, in the program directory. Without it, or if it is damaged, the
/// clock is the host's.
std::string clock_file();

/// Sets the time of day, with zero seconds, for every program of the station directory until it is set again;
/// the computer's own hour and minute take the correction away. The host's clock is left alone. False if the
/// correction could not be kept: it then holds for this run only.
[[nodiscard]] bool set_clock(int hour, int minute);

std::chrono::milliseconds until_next_minute();

/// Never set, and never starts again at midnight.
std::chrono::milliseconds uptime();

/// The PC timer's beat, 18.2 to the second.
using ticks = std::chrono::duration<std::int64_t, std::ratio<10, 182>>;

/// Shows the screen and sleeps. Keys typed meanwhile are kept.
void delay(std::chrono::milliseconds duration);

} // namespace platform
