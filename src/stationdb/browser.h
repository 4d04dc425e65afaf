#pragma once

#include "stationdb/settings.h"

namespace stationdb {

/// Shows the stations below the title row until Esc. False if the database can't be opened, which has been
/// said in a box.
bool do_browse_stations(const settings& setup);

} // namespace stationdb
