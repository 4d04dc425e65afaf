#pragma once

#include "core/band_log.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The own station of every sample log.
constexpr std::string_view own_call = "DL0TST";
constexpr std::string_view own_locator = "JO31AB";

/// A PREFIXES.QX with Germany (DA, DK, DL: some squares), Austria (OE: some squares) and England (G: any).
extern const std::string_view few_prefixes;

struct worked {
    std::string call;
    std::string locator;
    int hour = 14;
    int min = 0;
};

/// The band as the logger would have it after these QSOs in SSB, counted against the installed PREFIXES.QX.
core::band_log sample_log(const std::vector<worked>& stations);

/// So many different stations, spread over Europe and the 24 hours.
std::vector<worked> many_stations(std::size_t count);

/// A full band's stations: a few of them in a country twice, of a country without squares, and of none.
std::vector<worked> full_band_stations();

/// The band's contest file.
std::string file_of(const core::band_log& log);

/// The band's contest file, its last record repeated until there are one more than a header can count,
/// as a hand or a damaged disk might leave it. The header stays as it was.
std::string overfull_file_of(const core::band_log& log);

/// The same file beyond the count under a header written elsewhere, which counts neither the QSOs that can
/// be shown nor all that the file holds.
std::string foreign_overfull_file_of(const core::band_log& log);

/// The header and records in a contest file's contents.
core::band_log log_in(std::string_view file_contents);

} // namespace support
