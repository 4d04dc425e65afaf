#include "logger/clock_dialog.h"

#include "core/contest_day.h"
#include "core/text.h"
#include "platform/clock.h"
#include "services/boxes.h"
#include "services/form.h"

namespace logger {

using namespace services;

namespace {

using platform::date_time;

std::string from_clock(int date_time::*part)
{
    return core::format("%02d", platform::now().*part);
}

/// A field for the hour or the minute. A value from `limit` on gives way to the clock's.
void add_time_field(form& dialog, int x, std::string& text, int date_time::*part, int limit)
{
    text = from_clock(part);
    dfill({x, 9, x + 2, 9}, ' ', menuinvcol);
    dialog.add_field({x, 9, 2, edit::digits}, text, [&text, part, limit](edit_result) {
        if (core::to_number(text) >= limit)
            text = from_clock(part);
    });
}

} // namespace

void set_time()
{
    const auto window = make_win({20, 5, 60, 13}, menucol);
    dprint(34, 6, menucol, "Adjust clock");
    dprint(35, 8, menucol, "Time (UTC):");
    dprint(40, 9, menucol, ":");

    std::string hour;
    std::string minute;
    form dialog;
    add_time_field(dialog, 37, hour, &date_time::hour, core::hours_per_day);
    add_time_field(dialog, 41, minute, &date_time::minute, core::minutes_per_hour);
    dialog.add_ok_button({25, 11, "OK"});
    dialog.add_abort_button({41, 11, "  Abort  "});
    if (dialog.run() && !platform::set_clock(core::to_number(hour), core::to_number(minute)))
        write_error_box(platform::clock_file());
}

} // namespace logger
