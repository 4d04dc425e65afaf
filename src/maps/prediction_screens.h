#pragma once

#include "core/band_log.h"

namespace maps {

/// Adds the band to the prediction base, and says in a box how that went.
void add_stn_data(const core::band_log& log);

/// The chart of the prediction base. Nothing happens without graphics.
void disp_stn_data();

} // namespace maps
