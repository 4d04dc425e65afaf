#pragma once

#include "core/band_log.h"

#include <array>
#include <string>
#include <vector>

namespace printouts {

enum class section {
    overview = 1,
    qsos_over_border,
    every_hour,
    countries,
    square_list,
    square_map,
    squares_by_qsos,
    squares_by_points,
    hours_by_qsos,
    hours_by_points,
    distances,
};

struct report_des {
    section code;
    /// "%s" stands for the km border.
    std::string_view name;
    /// Its place in the report, from 1; 0 if it is not chosen.
    int pos = 0;

    std::string title(std::string_view border) const;
};

using section_table = std::array<report_des, 11>;

/// All sections, none of them chosen.
section_table init_statistics();

/// What a report is to hold. The chosen sections have the places 1 to n, without gaps.
struct report_plan {
    section_table report = init_statistics();
    /// The border of section::qsos_over_border.
    std::uint16_t km_grenze = 0;

    /// Puts the section last, or takes it out if it is chosen.
    void toggle(section code);

    /// In the order of the report.
    std::vector<const report_des*> chosen() const;
};

/// The contents of a report file.
std::string report_bytes(const report_plan& plan, const core::band_log& log, std::string_view band,
                         const char* program_version);

} // namespace printouts
