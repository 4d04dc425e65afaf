#pragma once

// The station database is the table STATIONS.DBF, with its info texts in STATIONS.NFO.

#include "core/dbase.h"

namespace core {

constexpr char station_table_name[] = "STATIONS.DBF";
constexpr char station_info_name[] = "STATIONS.NFO";

struct callinfo {
    /// record_in_use or record_deleted.
    char del = record_in_use;
    fixed_text<13> call;
    /// One flag per band; 'X' where the station is active.
    fixed_text<16> qrv_on;
    /// The locator, and from the eighth character on further ones.
    fixed_text<35> locator;
    /// YYMM, or 0.
    std::uint16_t loc_date = 0;
    /// The multiplier.
    fixed_text<11> multi;
    std::uint16_t multi_date = 0;
    std::string info;
    /// Where the info text lay in STATIONS.NFO; 0 for none.
    std::uint32_t info_idx = 0;

    bool operator==(const callinfo&) const = default;
};

constexpr std::array<db_rec_def, 7> station_fields{{
    {"CALL", 'C', 12},
    {"INFO_IDX", 'N', 7},
    {"QRV_ON", 'C', 15},
    {"LOCATORS", 'C', 34},
    {"LOC_DATE", 'N', 4},
    {"MULTI", 'C', 6},
    {"MULTI_DATE", 'N', 4},
}};
constexpr std::size_t station_header_size = 257;
constexpr std::size_t station_record_size = 83;

/// STATIONS.NFO begins with this, so that no text lies at offset 0.
constexpr std::string_view info_file_head = "INFO    ";

/// The next record, with the first 80 characters of its text from the contents of STATIONS.NFO.
/// None if less than a whole record is left.
std::optional<callinfo> read_entry(byte_reader& table, std::string_view info_file);

/// Appends the record to the table and its text to the info file.
/// False, with nothing written, if the text would lie beyond what a record can point at.
[[nodiscard]] bool write_entry(byte_writer& table, byte_writer& info_file, const callinfo& call_rec);

} // namespace core
