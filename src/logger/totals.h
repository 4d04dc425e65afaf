#pragma once

// A band's totals: kept up QSO by QSO while logging, counted afresh after a correction.

#include "core/band_log.h"

namespace logger {

/// The header as it will be once the QSO is in the log. A dupe counts for its country and its square.
core::header header_with(const core::band_log& log, const core::qso& contact);

/// Lists the QSO and counts it, so that the header becomes header_with().
void append_qso(core::band_log& log, const core::qso& contact);

// The recounts leave out the QSOs that do not score. They take `qso_cnt` and `invalid` as they are.

void find_ODX(core::band_log& log);
void calc_squares(core::band_log& log);
void calc_countries(core::band_log& log);
void calc_points(core::band_log& log);

/// Counts the QSOs and runs all four recounts.
void recount(core::band_log& log);

/// Whether the header has the count and the points of the listed QSOs.
bool header_matches_qsos(const core::band_log& log);

/// The same for a band fresh from core::count_band(), whose squares have counted every record.
bool header_matches_squares(const core::band_log& log);

/// Makes a header agree with the QSOs again after a crash, as if they had just been logged.
void restore_header(core::band_log& log);

/// Whether a QSO other than the one at `index` scores with this bare call.
bool scores_elsewhere(const core::band_log& log, std::size_t index, std::string_view barecall);

} // namespace logger
