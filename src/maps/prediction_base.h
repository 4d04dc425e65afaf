#pragma once

// STNDATA.QX in the program directory: how the station's former contests filled up over the day.

#include "core/band_log.h"
#include "core/contest_day.h"

#include <array>
#include <optional>
#include <string>

namespace maps {

/// The share that stands for 100 per cent.
constexpr std::uint16_t full_share = 65535;

/// For each half hour from 14:00, the share of the final total reached by its end.
using share_curve = std::array<std::uint16_t, core::half_hour_slots>;

struct prediction_base {
    /// The number of contests averaged.
    std::uint16_t pred_cnt = 0;
    share_curve point_data{};
    share_curve qso_data{};

    /// Averages the band in, with the same weight as each earlier contest.
    /// Its header must count QSOs and points.
    void add(const core::band_log& log);

    bool operator==(const prediction_base&) const = default;
};

std::string prediction_base_path();

enum class base_result {
    ok,
    /// Nothing has the name, not even a link.
    missing,
    /// Something has it, but it can't be read: a file the program may not read, a directory, a link that
    /// leads nowhere, a failing disk. The base may well be sound.
    unreadable,
    /// It was read, and is no base.
    damaged,
};

struct loaded_base {
    base_result result = base_result::missing;
    /// Empty unless the result is ok.
    prediction_base base;
};

loaded_base load_prediction_base();

/// None unless load_prediction_base() succeeds.
std::optional<prediction_base> read_prediction_base();

/// Replaces the file, whole or not at all.
[[nodiscard]] bool write_prediction_base(const prediction_base& base);

} // namespace maps
