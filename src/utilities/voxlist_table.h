#pragma once

// VOXLIST.DBF: one record per callsign, sorted, with the bands and the last three locators it was worked in.

#include "core/dbase.h"
#include "core/secmem.h"

namespace utilities {

/// The largest number that a date field holds.
constexpr int largest_voxlist_date = 99'999'999;

struct voxlist_callinfo {
    core::fixed_text<13> call;
    /// One bit per band.
    std::uint16_t qrv_on = 0;
    /// All different, the newest first, each with the date of its contest: YYMMDD, or 0 for none.
    core::fixed_text<7> loc1;
    std::uint32_t loc1_date = 0;
    core::fixed_text<7> loc2;
    std::uint32_t loc2_date = 0;
    core::fixed_text<7> loc3;
    std::uint32_t loc3_date = 0;
};

using call_list = core::guarded_vector<voxlist_callinfo>;

struct voxlist_table {
    core::db_header head;
    call_list records;
};

voxlist_table new_voxlist_table();

/// None if the file has another layout or ends within a record.
std::optional<voxlist_table> load_voxlist_table(std::string_view file_contents);

std::string voxlist_table_bytes(const voxlist_table& table);

/// Equal callsigns keep their order.
void sort_by_call(call_list& list);

/// Leaves one record per callsign. Of two locators with the same date, the table's counts as the newer, then
/// the one that comes first in the list.
void mix(voxlist_table& table, const call_list& list);

} // namespace utilities
