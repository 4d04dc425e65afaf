#pragma once

#include "core/contest_day.h"
#include "core/records.h"

#include <string>

namespace core {

constexpr std::uint16_t no_upper_limit = 0;
constexpr std::uint16_t full_circle = 360;

/// A selection of QSOs. All conditions must hold, bounds included; as it starts, it selects every QSO.
struct qso_mask {
    std::uint16_t min_nr = 0;
    std::uint16_t max_nr = no_upper_limit;
    /// A window within the contest day; one that starts behind its end selects nothing.
    std::uint8_t min_hour = first_contest_hour;
    std::uint8_t max_hour = first_contest_hour - 1;
    std::uint8_t min_minute = 0;
    std::uint8_t max_minute = 59;
    /// Patterns for wildmat(). The first may fit the bare call or the callsign as logged.
    std::string call = "*";
    std::string loc = "*";
    /// The distance, in kilometres.
    std::uint16_t min_qrb = 0;
    std::uint16_t max_qrb = no_upper_limit;
    /// A QSO without direction passes both bounds.
    std::uint16_t min_deg = 0;
    std::uint16_t max_deg = full_circle;
};

bool qso_match(const qso& q, const qso_mask& qm);

} // namespace core
