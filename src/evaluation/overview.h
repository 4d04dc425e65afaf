#pragma once

#include "core/multibnd.h"
#include "services/dvideo.h"

namespace evaluation {

constexpr services::rect main_menu_area{5, 2, 27, 15};

/// Draws the contest and its bands' totals below the main menu. Bands that don't fit there go beside it.
void disp_cnt_data(const core::contest& current);

} // namespace evaluation
