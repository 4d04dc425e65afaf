#include "logger/idle.h"

#include "logger/last_hour.h"
#include "logger/logging_screen.h"
#include "logger/qso_fields.h"
#include "platform/clock.h"
#include "services/dvideo.h"
#include "services/egavga.h"

#include <algorithm>
#include <utility>

namespace logger {

using namespace services;

namespace {

using platform::key;
using std::chrono::milliseconds;

constexpr int banner_steps = 80;
constexpr auto banner_step_time = std::chrono::ceil<milliseconds>(platform::ticks{3});

/// Keeps the time up to date. None when the banner is due.
std::optional<key> watch_clock(workspace& work)
{
    const auto last_key = platform::uptime();
    const auto banner_time = work.config.do_scrolling()
                                 ? last_key + std::chrono::minutes{work.config.inact_time}
                                 : milliseconds::max();
    for (auto now = last_key; now < banner_time; now = platform::uptime()) {
        updatetime(work);
        if (const auto pressed =
                platform::read_key(std::min(platform::until_next_minute(), banner_time - now)))
            return pressed;
    }
    return std::nullopt;
}

/// Slides the screen out to the left, and the text in behind it so that it ends in the top right corner.
key scroll_banner(std::string_view scroll_text)
{
    constexpr int edge = banner_steps - 1;
    hide_cursor();
    for (int moved = 1; moved <= banner_steps; ++moved) {
        dmove({1, 0, edge, lastline}, 0, 0);
        dfill({edge, 0, edge, lastline}, ' ', color::black);
        if (const int scp = static_cast<int>(scroll_text.size()) - 1 - (banner_steps - moved); scp >= 0)
            dprint(edge, 0, textcol, scroll_text.substr(static_cast<std::size_t>(scp), 1));
        if (const auto pressed = platform::read_key(banner_step_time))
            return *pressed;
    }
    return platform::read_key();
}

} // namespace

void updatetime(workspace& work)
{
    show_free_memory();
    const auto clock = platform::now();
    if (const time_of_day time{clock.hour, clock.minute}; std::exchange(work.shown_time, time) != time) {
        display_last_hour(work);
        show_clock();
        show_time(work.entry());
    }
}

key wait_for_key(workspace& work, const std::function<void()>& redraw)
{
    if (const auto pressed = watch_clock(work))
        return *pressed;
    const key pressed = scroll_banner(work.config.scroll_text);
    redraw();
    return pressed;
}

} // namespace logger
