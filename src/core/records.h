#pragma once

#include "core/fixed_text.h"

#include <cstdint>
#include <limits>
#include <string>

namespace core {

/// The head of a band's log, with its running totals.
struct header {
    /// The file's identification: five bytes, stored without a terminator.
    fixed_text<6> magic = "CNT2\x1A";
    fixed_text<14> owncall;
    fixed_text<7> ownloc;
    /// A free description of the entry.
    fixed_text<60> desc;
    /// All QSOs, scoring or not.
    std::uint16_t qso_cnt = 0;
    /// The QSOs with no points.
    std::uint16_t invalid = 0;
    /// The longest distance, and who was worked over it.
    std::uint16_t ODX = 0;
    fixed_text<14> ODX_call;
    /// Kilometres per scoring QSO.
    std::uint16_t average = 0;
    std::uint8_t countries = 0;
    /// The QSOs whose callsign belongs to no country.
    std::uint8_t unknown_pref = 0;
    std::uint8_t squares = 0;
    std::uint32_t points = 0;

    /// Not positive if nothing scores, or if the header is damaged.
    int valid_qsos() const { return qso_cnt - invalid; }

    bool operator==(const header&) const = default;
};

/// One contact.
struct qso {
    /// UTC.
    std::uint16_t hour = 0;
    std::uint16_t min = 0;
    /// The serial number sent, from 1.
    std::uint16_t nr = 0;
    /// The callsign without prefix and addition; it decides what is a dupe.
    fixed_text<13> barecall;
    fixed_text<14> call;
    fixed_text<7> locator;
    /// The report and serial number received.
    fixed_text<8> rst_RX;
    /// The report sent.
    fixed_text<4> rst_TX;
    /// Kilometres; 0 for a dupe or a QSO made invalid.
    std::uint16_t points = 0;
    /// Degrees, or no_direction.
    std::uint16_t direction = 0;

    bool operator==(const qso&) const = default;
};

struct squareinfo {
    fixed_text<5> name;
    std::uint16_t worked = 0;
    std::uint32_t points = 0;
};

/// A country of the prefix table. A text that the table does not give is empty.
struct countryinfo {
    std::uint16_t worked = 0;
    std::uint32_t points = 0;
    /// In the country's own language.
    std::string name;
    std::string name_eng;
    /// Both lists have a blank before and after every item. Without squares, any square is allowed.
    std::string prefixes;
    std::string valid_squares;
};

/// Adds one, but stops at the counter's limit.
template <class Counter>
constexpr void count_up(Counter& counter)
{
    if (counter < std::numeric_limits<Counter>::max())
        ++counter;
}

} // namespace core
