#pragma once

// The map screens. Without graphics they return at once and say nothing.

#include "core/band_log.h"
#include "dialogs/screen.h"
#include "maps/map_drawing.h"

namespace maps {

/// The path to one station, labelled with its call as given, until any key is pressed.
void show_path(const map_state& state, station own, station other);

/// The number of QSOs in every worked square.
void show_square_graph(const core::band_log& log, const map_state& state,
                       const dialogs::screen_settings& settings);

/// A line to every station that is not next door.
void do_all_map(const core::band_log& log, const map_state& state, const dialogs::screen_settings& settings);

/// Asks for a distance, and shows the paths and calls of the QSOs that reach it.
void do_dx_map(const core::band_log& log, const map_state& state, const dialogs::screen_settings& settings);

} // namespace maps
