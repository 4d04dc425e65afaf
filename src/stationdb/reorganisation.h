#pragma once

#include "stationdb/settings.h"

#include <cstdint>

namespace stationdb {

constexpr std::uint16_t no_purge = 0;

/// Rewrites the database and its indexes without the deleted stations, the duplicates and those whose dates
/// all lie before the month `lowdate` (YYMM), and asks about implausible ones.
/// False after a failure, which has been said in a box.
bool reorganisation(const settings& setup, std::uint16_t lowdate);

/// Asks for a month and reorganises with it. False if the operator cancelled.
bool purge_date(const settings& setup);

/// Turns the little wheel of the reorganisation window one step further. It starts as '|'.
void update_sort(char& progress);

} // namespace stationdb
