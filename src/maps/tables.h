#pragma once

// The statistics in text, which work on every adapter. Each takes the whole screen until a key is pressed.

#include "core/band_log.h"

namespace maps {

/// QSOs and points per hour.
void show_qso_stat(const core::band_log& log);

/// The worked countries, most QSOs first. A key turns the page if there are several; Esc leaves at once.
void do_country_stat(const core::band_log& log);

/// The squares with the most QSOs, and those with the most points.
void do_top_squares(const core::band_log& log);

/// The squares around the own one, with the number of QSOs in each.
void do_square_map(const core::band_log& log);

} // namespace maps
