#pragma once

#include "platform/keyboard.h"
#include "stationdb/station_index.h"

namespace stationdb {

/// The browser's left side: the keys of one index on all rows between title and status, with a bar on one.
class key_list {
public:
    /// Starts at the top. The index must outlive the list.
    explicit key_list(const station_index& index) : index_(&index) {}

    /// None if the index is empty.
    std::optional<index_entry> selected() const;

    /// Follows Up, Down, PgUp, PgDn, Home and End.
    void move(platform::key pressed);
    /// Selects the entry and shows it among its neighbours.
    void jump_to(std::size_t number);
    /// To be called when the selected entry has left the index.
    void close_gap();

    void paint() const;

private:
    int count() const { return static_cast<int>(index_->size()); }

    const station_index* index_;
    /// The entry on the top row, and the one under the bar.
    int first_ = 0;
    int select_ = 0;
};

} // namespace stationdb
