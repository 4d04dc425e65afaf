#pragma once

// A band's totals: kept up QSO by QSO while logging, counted afresh after a correction.

#include "core/band_log.h"

namespace core {

/// The header as it will be once the QSO is in the log. A dupe counts for its country and its square;
/// without a prefix table, for its square only.
header header_with(const band_log& log, const qso& contact);

/// Lists the QSO and counts it, so that the header becomes header_with().
void append_qso(band_log& log, const qso& contact);

// The recounts leave out the QSOs that do not score. They take `qso_cnt` and `invalid` as they are.
// Without a prefix table, no count of countries is made: the header's stand.

void find_ODX(band_log& log);
void calc_squares(band_log& log);
void calc_countries(band_log& log);
void calc_points(band_log& log);

/// Counts the QSOs and runs all four recounts.
void recount(band_log& log);

/// Whether the header has this count of QSOs and these points.
bool header_matches(const header& h, std::size_t qsos, std::uint32_t points);

/// Whether the header has the count and the points of the listed QSOs.
bool header_matches_qsos(const band_log& log);

/// The same for a band fresh from count_band(), whose squares have counted every record.
bool header_matches_squares(const band_log& log);

/// Makes the header count the listed QSOs as if they had just been logged: after a crash, or of a file beyond
/// what a header can count. Its countries stay as they are.
void restore_header(band_log& log);

/// Whether a QSO other than the one at `index` scores with this bare call.
bool scores_elsewhere(const band_log& log, std::size_t index, std::string_view barecall);

} // namespace core
