/*
 * Defines how the three indexes derive a key from a station and how they order their entries, and
 * passes loading, saving, updating and searching on to the matching station_index. The key
 * functions decide whether a station is listed at all: nullopt keeps it out of that index. The
 * comparisons work on stored entries, which begin with their key.
 */
#include "stationdb/index_set.h"

#include "core/locator.h"

#include <cstring>

namespace stationdb {
namespace {

using core::callinfo;
using core::locator_length;
using optional_key = std::optional<std::string_view>;

constexpr std::size_t call_length = 12;
constexpr std::size_t multi_length = 6;

int by_key_and_pos(std::string_view one, std::string_view other, std::size_t key_length)
{
    // strncmp() stops at a zero byte, so whatever follows a short key does not count.
    if (const int order = std::strncmp(one.data(), other.data(), key_length); order != 0)
        return order;
    // Many stations share a multiplier or locator, and the position gives such entries a fixed
    // order. Two comparisons are used because a difference of unsigned positions would wrap: for
    // 100 and 200 the result is 0 - 1, thus -1.
    return (pos_of(one) > pos_of(other)) - (pos_of(one) < pos_of(other));
}

int cmp_call_ind(std::string_view one, std::string_view other)
{
    // The position plays no part here, so two entries with the same callsign count as equal.
    return std::strncmp(one.data(), other.data(), call_length);
}

int cmp_multi_ind(std::string_view one, std::string_view other)
{
    return by_key_and_pos(one, other, multi_length);
}

int cmp_locator_ind(std::string_view one, std::string_view other)
{
    return by_key_and_pos(one, other, locator_length);
}

optional_key call_key(const callinfo& station)
{
    return station.call.view();
}

optional_key multi_key(const callinfo& station)
{
    // Stations without a multiplier are left out, or they would all gather under an empty key.
    return station.multi.empty() ? optional_key{} : station.multi.view();
}

optional_key locator_key(const callinfo& station)
{
    // An incomplete locator such as "JO62" gives no key, while "JO62QM JN58TD" is listed under
    // "JO62QM".
    return station.locator.size() < locator_length ? optional_key{} : locator_of(station);
}

} // namespace

const index_kind call_index{"STATIONS.DEX", 12, cmp_call_ind, call_key};
const index_kind multi_index{"MULTIS.DEX", 11, cmp_multi_ind, multi_key};
const index_kind loc_index{"LOCATORS.DEX", 7, cmp_locator_ind, locator_key};

std::string_view locator_of(const callinfo& station)
{
    return station.locator.view().substr(0, locator_length);
}

station_index load_call_index()
{
    return station_index(call_index);
}

station_index load_multi_index()
{
    return station_index(multi_index);
}

station_index load_locator_index()
{
    return station_index(loc_index);
}

core::replacement save_call_index(const index_set& indexes, const std::string& temporary)
{
    // The three extensions differ, so the waiting files can share one temporary name without
    // overwriting each other.
    return indexes.calls.as_file(temporary + ".DX0");
}

core::replacement save_multi_index(const index_set& indexes, const std::string& temporary)
{
    return indexes.multis.as_file(temporary + ".DX1");
}

core::replacement save_locator_index(const index_set& indexes, const std::string& temporary)
{
    return indexes.locators.as_file(temporary + ".DX2");
}

core::failed_file update_call_ndx(const optional_entry& new_call, std::uint32_t pos, index_set& indexes)
{
    return indexes.calls.update(new_call, pos);
}

core::failed_file update_multi_ndx(const optional_entry& new_multi, std::uint32_t pos, index_set& indexes)
{
    return indexes.multis.update(new_multi, pos);
}

core::failed_file update_loc_ndx(const optional_entry& new_loc, std::uint32_t pos, index_set& indexes)
{
    return indexes.locators.update(new_loc, pos);
}

std::optional<std::size_t> search_call(std::string_view key, const index_set& indexes)
{
    // Stored keys end after twelve characters, so a longer callsign could not match uncut.
    return indexes.calls.search(key.substr(0, call_length));
}

std::optional<std::size_t> search_multi(std::string_view key, const index_set& indexes)
{
    return indexes.multis.search(key);
}

std::optional<std::size_t> search_loc(std::string_view key, const index_set& indexes)
{
    return indexes.locators.search(key);
}

} // namespace stationdb
