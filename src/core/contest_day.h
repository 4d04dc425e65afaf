#pragma once

// The contest day runs from 14:00 to 13:59 UTC.

namespace core {

constexpr int first_contest_hour = 14;
constexpr int hours_per_day = 24;
constexpr int minutes_per_hour = 60;
constexpr int half_hour_slots = 48;

/// Only a damaged record fails this.
constexpr bool valid_time_of_day(int hour, int min)
{
    return hour >= 0 && hour < hours_per_day && min >= 0 && min < minutes_per_hour;
}

/// Whether a record's hour is one of the day, whatever its minute. Only a damaged record fails this.
constexpr bool valid_hour(int hour)
{
    return hour >= 0 && hour < hours_per_day;
}

/// Minutes since the contest began: 0 to 1439 for a valid time.
constexpr int time2min(int hour, int min)
{
    return (hour - first_contest_hour + (hour < first_contest_hour ? hours_per_day : 0)) * 60 + min;
}

/// 0 to 47. The hour must pass valid_hour(). A damaged minute falls in the later half of its hour: the QSO
/// is surely in by the end of that hour, and every count by the hour has it there.
constexpr int half_hour_slot(int hour, int min)
{
    return time2min(hour, 0) / 30 + (min >= 30 ? 1 : 0);
}

/// The UTC hour that begins so many hours after the start.
constexpr int contest_hour(int hours_gone)
{
    return (first_contest_hour + hours_gone) % hours_per_day;
}

} // namespace core
