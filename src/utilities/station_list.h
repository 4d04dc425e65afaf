#pragma once

// STATIONS.QX, the station list that came before the station database, in its two layouts: the oldest, "SYS",
// and "STATIONS0".

#include "core/bytes.h"
#include "core/fixed_text.h"

#include <optional>
#include <string>
#include <vector>

namespace utilities {

constexpr const char* station_list_name = "STATIONS.QX";

struct station {
    /// Empty if the record is deleted.
    core::fixed_text<13> call;
    core::fixed_text<7> locator;
    /// When the list was converted; the year counts from 1900.
    std::uint8_t month = 0;
    std::uint8_t year = 0;
    /// At most 255 bytes.
    std::string info;
};

bool is_sys_list(std::string_view file_contents);

/// Every record of a "SYS" list, without a date. None if one is cut off or its text is impossibly long.
std::optional<std::vector<station>> read_sys_list(std::string_view file_contents);

/// Takes the header, and tells whether it is that of a "STATIONS0" list.
bool check_stations_header(core::byte_reader& file);
void write_stations_header(core::byte_writer& file, std::size_t count);

/// The next record of a "STATIONS0" list. None if less than a whole one is left.
std::optional<station> read_station(core::byte_reader& file);
void write_station(core::byte_writer& file, const station& entry);

} // namespace utilities
