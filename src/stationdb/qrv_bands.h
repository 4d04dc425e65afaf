#pragma once

// The bands on which a station is active ("QRV"), as fifteen boxes on the record panel.

#include "core/fixed_text.h"
#include "services/line_editor.h"

namespace stationdb {

/// In the order of a station's flags. The last stands for no band and has no flag.
constexpr std::array<const char*, 16> band{
    "50 MHz", "70 MHz", "144 MHz", "432 MHz", "1,3 GHz", "2,3 GHz", "3,4 GHz", "5,7 GHz",
    "10 GHz", "24 GHz", "47 GHz",  "76 GHz",  "120 GHz", "144 GHz", "248 GHz", "---",
};

/// The boxes with their names, marked where the flag is 'X'.
void show_qrv_boxes(std::string_view flags);

/// Lets the operator walk the boxes on the screen and turn their flags over with Space.
[[nodiscard]] services::edit_result do_qrv_on(core::fixed_text<16>& flags);

/// The number of the entry of `band` that the operator chooses; `def_band` for Esc.
std::size_t select_def_band(std::size_t def_band);

} // namespace stationdb
