#pragma once

// The three indexes of the database: by callsign, by multiplier and by locator.

#include "core/file_swap.h"
#include "stationdb/station_index.h"

namespace stationdb {

extern const index_kind call_index;
extern const index_kind multi_index;
extern const index_kind loc_index;

/// The station's present locator: the first six characters of its locators.
std::string_view locator_of(const core::callinfo& station);

struct index_set {
    station_index calls;
    station_index multis;
    station_index locators;
};

/// The index as its file has it; empty if that is missing or can't be read.
station_index load_call_index();
station_index load_multi_index();
station_index load_locator_index();

/// The index's file for core::swap_files(), since it must change together with the table. `temporary` is the
/// name, without extension, under which it waits.
core::replacement save_call_index(const index_set& indexes, const std::string& temporary);
core::replacement save_multi_index(const index_set& indexes, const std::string& temporary);
core::replacement save_locator_index(const index_set& indexes, const std::string& temporary);

using optional_entry = std::optional<index_entry>;

/// See station_index::update().
[[nodiscard]] core::failed_file update_call_ndx(const optional_entry& new_call, std::uint32_t pos,
                                                index_set& indexes);
[[nodiscard]] core::failed_file update_multi_ndx(const optional_entry& new_multi, std::uint32_t pos,
                                                 index_set& indexes);
[[nodiscard]] core::failed_file update_loc_ndx(const optional_entry& new_loc, std::uint32_t pos,
                                               index_set& indexes);

/// The number of the first entry with this key. Of a callsign only the twelve characters count that are
/// stored.
std::optional<std::size_t> search_call(std::string_view key, const index_set& indexes);
std::optional<std::size_t> search_multi(std::string_view key, const index_set& indexes);
std::optional<std::size_t> search_loc(std::string_view key, const index_set& indexes);

} // namespace stationdb
