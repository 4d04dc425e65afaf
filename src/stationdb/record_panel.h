#pragma once

#include "core/prefixes.h"
#include "core/station_record.h"
#include "stationdb/settings.h"

namespace stationdb {

/// The browser's right side: its labels, and the station's values if there is one.
void disp_record(const std::optional<core::callinfo>& rec, const settings& setup,
                 const core::country_list& countries);

} // namespace stationdb
