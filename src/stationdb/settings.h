#pragma once

#include "core/fixed_text.h"
#include "maps/map.h"

#include <string>

namespace stationdb {

/// What ROSTRIX and RESOLVA tell the station database. The defaults are RESOLVA's.
struct settings {
    /// The own station, from which distances and paths are taken. Either may be empty.
    core::fixed_text<14> def_call;
    core::fixed_text<7> def_loc;
    bool german = false;
    maps::map_style map_style = maps::map_style::grid_only;
    /// The name, without extension, of the new files while a reorganisation writes them.
    std::string temporary = "TEMP$$$$";
};

} // namespace stationdb
