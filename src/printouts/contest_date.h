#pragma once

#include <string>
#include <string_view>

namespace printouts {

struct contest_date {
    int day = 0;
    int mon = 0;
    /// Two digits.
    int year = 0;

    /// Whether the day is 1 to 31 and the month 1 to 12.
    bool is_plausible() const;

    /// The calendar day of a QSO: before 14:00 UTC, the one after this. A date that is not plausible stays.
    contest_date at_hour(int hour) const;

    /// DD.MM.YY
    std::string text() const;
};

/// From DDMMYY. What is missing or no number is 0.
contest_date parse_date(std::string_view date);

/// DDMMYY with its dots, whatever the characters are.
std::string dotted_date(std::string_view date);

} // namespace printouts
