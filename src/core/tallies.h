#pragma once

// The counting behind the statistics screens and the report.

#include "core/contest_day.h"
#include "core/records.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace core {

struct tally {
    std::uint32_t qsos = 0;
    std::uint32_t points = 0;

    void add(const qso& contact);
    tally& operator+=(const tally& other);
    /// Points per QSO; 0 without QSOs.
    std::uint32_t average() const { return qsos == 0 ? 0 : points / qsos; }

    bool operator==(const tally&) const = default;
};

/// The scoring QSOs by their UTC hour. Only an impossible hour leaves a QSO out, whatever its minute.
std::array<tally, hours_per_day> tally_by_hour(std::span<const qso> qsos);

/// All QSOs by their half hour of the contest day, as half_hour_slot() places them. Only an impossible hour
/// leaves a QSO out.
std::array<tally, half_hour_slots> tally_by_half_hour(std::span<const qso> qsos);

constexpr int sector_degrees = 5;
constexpr int direction_sectors = 360 / sector_degrees;

/// All QSOs that have a bearing, in sectors clockwise from north.
std::array<tally, direction_sectors> tally_by_direction(std::span<const qso> qsos);

constexpr int distance_class_km = 50;
constexpr int distance_classes = 21;

/// The scoring QSOs in classes of 50 km; the last holds all from 1000 km on.
std::array<tally, distance_classes> tally_by_distance(std::span<const qso> qsos);

/// The items whose value is not 0, best first; ties keep their order.
template <class Items, class Value>
auto ranking(const Items& items, Value value)
{
    std::vector<decltype(&*std::begin(items))> ranked;
    for (const auto& item : items)
        if (std::invoke(value, item) != 0)
            ranked.push_back(&item);
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto* one, const auto* other) {
        return std::invoke(value, *one) > std::invoke(value, *other);
    });
    return ranked;
}

/// "(12.5%)" or "( 2.5%)". Any part of a total of 0 is 0 per cent.
std::string percent_text(std::uint32_t part, std::uint32_t total);

} // namespace core
