#pragma once

#include "maps/graph_mode.h"
#include "maps/map_drawing.h"
#include "stationdb/database.h"
#include "stationdb/settings.h"

namespace stationdb {

/// The browser's two maps. Each waits for a key; without graphics neither does anything.
class station_maps {
public:
    /// Loads the map. The settings must outlive it.
    explicit station_maps(const settings& setup);

    /// A dot for every record, in a colour that goes with the first character of its call.
    void show_all(const database& stations) const;
    /// The own station, and the way to the other if there is one.
    void show_path(const std::optional<core::callinfo>& other) const;

private:
    void show(const maps::painter& marks) const;

    maps::station own_;
    maps::map_state map_;
};

} // namespace stationdb
