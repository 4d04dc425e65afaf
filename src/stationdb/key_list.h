#pragma once

#include "platform/keyboard.h"
#include "stationdb/index_set.h"

namespace stationdb {

/// The browser's left side: the keys of one index on all rows between title and status, with a bar on one.
class key_list {
public:
    /// Starts at the top of the callsigns. The indexes must outlive the list.
    explicit key_list(const index_set& indexes) : indexes_(indexes) {}

    /// The one that is listed.
    const station_index& index() const;
    bool lists_calls() const { return &index() == &indexes_.calls; }

    /// None if the index is empty.
    std::optional<index_entry> selected() const;

    /// Follows Up, Down, PgUp, PgDn, Home and End.
    void move(platform::key pressed);
    /// Goes to the top of the next index that has entries.
    void next_order();
    /// Selects the first entry with this key and shows it among its neighbours. False if there is none.
    bool jump_to(std::string_view wanted);
    /// To be called when the selected entry has left the index.
    void close_gap();

    void paint() const;

private:
    int count() const { return static_cast<int>(index().size()); }

    const index_set& indexes_;
    /// 0 by callsign, 1 by multiplier, 2 by locator.
    std::size_t sel_type = 0;
    /// The entry on the top row, and the one under the bar.
    int first = 0;
    int select = 0;
};

} // namespace stationdb
