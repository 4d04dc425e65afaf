#include "logger/last_hour.h"

#include "core/tallies.h"
#include "core/text.h"
#include "platform/clock.h"
#include "services/dvideo.h"

#include <algorithm>
#include <limits>

namespace logger {

using namespace services;

namespace {

constexpr int row = 7;

/// Counts back from the newest QSO to the first that is not of the last hour.
core::tally last_hour(std::span<const core::qso> qsos, const platform::date_time& clock)
{
    const int previous_hour = (clock.hour + core::hours_per_day - 1) % core::hours_per_day;
    const auto is_recent = [&](const core::qso& contact) {
        return contact.hour == clock.hour || (contact.hour == previous_hour && contact.min > clock.minute);
    };
    core::tally recent;
    for (auto contact = qsos.rbegin(); contact != qsos.rend() && is_recent(*contact); ++contact)
        recent.add(*contact);
    return recent;
}

/// The half hour that the log has reached; none if the hour of its newest record is damaged.
std::optional<int> current_slot(const workspace& work)
{
    if (work.input_mode == log_mode::real_time) {
        const auto clock = platform::now();
        return core::half_hour_slot(clock.hour, clock.minute);
    }
    if (work.log().qsos.empty())
        return 0;
    const auto& newest = work.log().qsos.back();
    if (!core::valid_hour(newest.hour))
        return std::nullopt;
    return core::half_hour_slot(newest.hour, newest.min);
}

std::string predicted(std::uint64_t so_far, std::uint16_t share, std::size_t width)
{
    constexpr std::uint64_t most = std::numeric_limits<std::int32_t>::max();
    if (share == 0)
        return std::string(width, '-');
    return core::in_width(std::min(so_far * maps::full_share / share, most), width);
}

} // namespace

void load_prediction_data(workspace& work)
{
    work.prediction = maps::read_prediction_base().value_or(maps::prediction_base());
}

void display_last_hour(const workspace& work)
{
    dfill(whole_row(row), ' ', titlecol);
    dprint(1, row, titlecol, "Last hour:");
    dprint(15, row, titlecol, "QSOs");
    dprint(26, row, titlecol, "points");
    dprintf(37, row, titlecol, "km average │ Predict.: ");

    // A post-time log may have far more in its last hour than these columns were meant for.
    const auto recent = last_hour(work.log().qsos, platform::now());
    dprint(11, row, titlecol, core::in_width(recent.qsos, 3));
    dprint(20, row, titlecol, core::in_width(recent.points, 5));
    dprint(33, row, titlecol, core::in_width(recent.average(), 3));
    disp_result_prediction(work);
}

void disp_result_prediction(const workspace& work)
{
    const auto slot = current_slot(work);
    const auto& h = work.log().h;
    dfill({60, row, lastrow, row}, ' ', titlecol);
    dprint(66, row, titlecol, " km      QSOs");
    dprint(60, row, titlecol, predicted(h.points, slot ? work.prediction.point_data[*slot] : 0, 6));
    dprint(70, row, titlecol, predicted(h.qso_cnt, slot ? work.prediction.qso_data[*slot] : 0, 4));
}

} // namespace logger
