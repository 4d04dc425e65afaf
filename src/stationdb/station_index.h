#pragma once

// The stations in sorted order. An index file is "INDEX   " and then its entries: a key filled up with NUL,
// and the position of the record in STATIONS.DBF.

#include "core/file_swap.h"
#include "core/station_record.h"
#include "stationdb/quicksort.h"

namespace stationdb {

constexpr std::size_t most_stations = 65535;

struct index_entry {
    core::fixed_text<13> key;
    std::uint32_t pos = 0;

    bool operator==(const index_entry&) const = default;
};

/// All that sets one index apart from the others.
struct index_kind {
    const char* file_name;
    std::size_t key_width;
    comparison fcmp;
    /// None if the station has no entry in this index.
    std::optional<std::string_view> (*key_of)(const core::callinfo& station);

    std::size_t entry_size() const { return key_width + sizeof(index_entry::pos); }
};

/// The position in an entry, given as its bytes.
std::uint32_t pos_of(std::string_view entry);

/// An index in handle memory.
class station_index {
public:
    /// The index as its file has it; empty if that is missing or can't be read.
    explicit station_index(const index_kind& kind);
    /// An empty index with room for so many entries.
    station_index(const index_kind& kind, std::size_t room);
    ~station_index();
    station_index(const station_index&) = delete;
    station_index& operator=(const station_index&) = delete;

    const index_kind& kind() const { return kind_; }
    std::size_t size() const { return cnt_; }
    bool empty() const { return cnt_ == 0; }
    /// Whether its file was there but could not be read.
    bool is_unreadable() const { return unreadable_; }
    index_entry operator[](std::size_t number) const;

    /// The number of the first entry with this key, in whatever order the entries stand.
    std::optional<std::size_t> search(std::string_view key) const;

    /// Enters the station at the end, if it has a key. There must be room.
    void append(const core::callinfo& station, std::uint32_t pos);
    void sort();

    /// Removes the entry of the record at `pos` (0 for none), sorts in the new one if there is one,
    /// and replaces the file. An index whose file could not be read is left as it is.
    [[nodiscard]] core::failed_file update(const std::optional<index_entry>& new_entry, std::uint32_t pos);

    core::replacement as_file(std::string temporary) const;

private:
    std::string path() const;
    std::string file_contents() const;
    std::string bytes_of(const index_entry& entry) const;
    std::string entries() const;
    void assign(std::string_view entries);
    bool is_in_key_order(std::string_view entries) const;

    const index_kind& kind_;
    HMEM handle_ = 0;
    std::size_t cnt_ = 0;
    /// Known to be sorted by key, so that a binary search finds what a search from the first entry would.
    bool in_key_order_ = true;
    bool unreadable_ = false;
};

} // namespace stationdb
