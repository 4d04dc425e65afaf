/*
 * Reads six-digit dates, writes them with dots and finds the calendar day of a QSO.
 */
#include "printouts/contest_date.h"

#include "core/contest_day.h"
#include "core/dbase.h"
#include "core/text.h"

#include <chrono>

namespace printouts {
namespace {

int days_in_month(int mon, int year)
{
    const auto last = std::chrono::year(core::full_year(year)) / mon / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string piece(std::string_view text, std::size_t from, std::size_t length = std::string_view::npos)
{
    // The start is clamped because substr() throws beyond the end; a short text gives an empty
    // piece instead.
    return std::string(text.substr(std::min(from, text.size()), length));
}

} // namespace

bool contest_date::is_plausible() const
{
    return day >= 1 && day <= 31 && mon >= 1 && mon <= 12;
}

contest_date contest_date::at_hour(int hour) const
{
    if (hour >= core::first_contest_hour || !is_plausible())
        return *this;
    // From 31.12.99 an hour of 13 leads to 01.01.00, while 14 leaves the date alone. A plausible
    // day past its month's end, such as 31.02., also moves to the first of the next month.
    if (day < days_in_month(mon, year))
        return {day + 1, mon, year};
    return mon < 12 ? contest_date{1, mon + 1, year} : contest_date{1, 1, (year + 1) % 100};
}

std::string contest_date::text() const
{
    return core::format("%02d.%02d.%02d", day, mon, year);
}

contest_date parse_date(std::string_view date)
{
    const auto pair_at = [date](std::size_t from) { return core::to_number(piece(date, from, 2)); };
    return {pair_at(0), pair_at(2), pair_at(4)};
}

std::string dotted_date(std::string_view date)
{
    return piece(date, 0, 2) + '.' + piece(date, 2, 2) + '.' + piece(date, 4);
}

} // namespace printouts
