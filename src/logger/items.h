#pragma once

// The entry line is a row of items in any order. Their shape alone tells what they are.

#include "logger/mode.h"

#include <optional>
#include <string>
#include <string_view>

namespace logger {

constexpr std::string_view item_separators = " ,";

/// Takes the next item off the text. Empty if there is none left.
std::string_view get_next_item(std::string_view& rest);

struct time_of_day {
    int hour;
    int min;

    bool operator==(const time_of_day&) const = default;
};

/// 1432, 14:32, 9:5 or :30. Only without the colon must it be a possible time.
bool valid_time(std::string_view item);

/// None unless the item passes valid_time() and is a possible time.
std::optional<time_of_day> parse_time(std::string_view item);

/// A report of that mode, with or without a serial number: 59001, 599, 59A044.
bool valid_rst(std::string_view item, mode qso_mode);

struct report {
    /// A report with a serial number was received; one without was sent.
    bool received;
    /// As the log stores it.
    std::string text;
};

/// The item must pass valid_rst().
report parse_rst(std::string_view item, mode qso_mode);

/// A filter for the QSO list: ?DL*.
bool valid_pattern(std::string_view item);

/// The end of a callsign: ABC, AB/P.
bool valid_suffix(std::string_view item);

/// The beginning of a callsign, or a country to put before it: DL1, OE/DL1, OE/.
bool valid_prefix(std::string_view item);

struct slashed {
    std::string_view before;
    /// Empty if there is no slash.
    std::string_view behind;
};

/// Splits at the first slash.
slashed split_at_slash(std::string_view item);

} // namespace logger
