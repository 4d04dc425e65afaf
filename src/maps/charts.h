#pragma once

// The statistics in graphics.

#include "core/band_log.h"
#include "dialogs/screen.h"

namespace maps {

/// Five charts by the hour, as bars or lines. Nothing happens without graphics or without a scoring QSO.
void do_time_stat(const core::band_log& log, const dialogs::screen_settings& settings);

/// QSOs and points by distance.
void do_distances(const core::band_log& log, const dialogs::screen_settings& settings);

/// Points, QSOs and their average by bearing. Nothing happens without a scoring QSO.
void do_dir_stat(const core::band_log& log, const dialogs::screen_settings& settings);

} // namespace maps
