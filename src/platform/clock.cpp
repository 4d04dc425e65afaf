#include "platform/clock.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/pc.h"
#include "platform/video.h"

#include <sys/stat.h>

#include <charconv>
#include <thread>

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::minutes;

/// Far beyond any clock that was ever set, and far from the ends of the calendar.
constexpr std::chrono::years largest_correction{100};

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

/// What tells one state of the file from the next; a replaced file is a new one.
std::string identity(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return path;
    const auto& changed = status.st_mtim;
    return path + ' ' + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ' ' +
           std::to_string(status.st_size) + ' ' + std::to_string(changed.tv_sec) + '.' +
           std::to_string(changed.tv_nsec);
}

std::optional<milliseconds> read_correction(std::string_view text)
{
    for (const std::string_view line_end : {"\r\n", "\n"}) {
        if (text.ends_with(line_end)) {
            text.remove_suffix(line_end.size());
            break;
        }
    }
    std::int64_t count = 0;
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The count is bounded before it becomes a duration: the magnitude of the least count has no type.
    constexpr auto bound = std::chrono::duration_cast<milliseconds>(largest_correction).count();
    if (text.empty() || error != std::errc{} || stop != end || count < -bound || count > bound)
        return std::nullopt;
    return milliseconds{count};
}

/// Read again whenever the file has changed, since another program may have set the clock meanwhile.
milliseconds correction()
{
    auto& machine = pc();
    // The program directory is spelled as the host has it and the name is our own: a search of the directory
    // for another spelling would cost every reading of the clock, and so every key.
    const auto path = clock_file();
    if (auto seen = identity(path); seen != machine.clock_file_seen) {
        machine.clock_file_seen = std::move(seen);
        const auto text = read_file(path);
        machine.clock_offset = text ? read_correction(*text).value_or(milliseconds{}) : milliseconds{};
    }
    return machine.clock_offset;
}

milliseconds dos_time()
{
    return pc().clock->wall_time() + correction();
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

std::string clock_file()
{
    return pc().program_directory + "CLOCK.QX";
}

bool set_clock(int hour, int minute)
{
    const auto host = pc().clock->wall_time();
    const auto time = host + correction();
    const auto wanted = std::chrono::hours{hour} + minutes{minute};
    const auto path = clock_file();
    if (floor<minutes>(host - floor<days>(host)) == wanted) {
        pc().clock_offset = {};
        return remove_file(path) || !path_exists(path);
    }
    pc().clock_offset = floor<days>(time) + wanted - host;
    return save_file(path, std::to_string(pc().clock_offset.count()) + "\r\n");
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
