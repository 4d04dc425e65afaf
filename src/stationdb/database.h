#pragma once

#include "platform/files.h"
#include "stationdb/index_set.h"

#include <functional>

namespace stationdb {

enum class table_change {
    done,
    /// The file no longer holds the record as it was read, or can't be read at all; nothing was written.
    station_changed,
    not_written,
};

/// The open station table with its info texts. One program has it at a time: a second one would go on with
/// files and indexes that the first has replaced.
class database {
public:
    /// First finishes a reorganisation that was interrupted. What keeps it from opening is said in a box.
    static std::optional<database> open(bool german);

    /// Its `rec_count` is the number of whole records in the file, whatever the file claims.
    const core::db_header& head() const { return head_; }

    /// The record that the entry points at; none unless there is one and it has the entry's key.
    std::optional<core::callinfo> station_of(const index_entry& entry, const index_kind& kind) const;

    /// Visits the records, deleted ones too, as long as `visit` returns true. False unless all were taken.
    bool each_station(const std::function<bool(const core::callinfo&)>& visit) const;

    /// Marks the record as deleted, on the disk. station_of() must have found it.
    [[nodiscard]] table_change del_record(std::uint32_t pos);

private:
    database(platform::file_claim claim, core::db_header head, std::string table, std::string info_file);

    /// Whether the file has the header and the record at `pos` byte for byte as they were read at the
    /// opening.
    bool still_holds(const platform::file& table, std::uint32_t pos) const;

    platform::file_claim claim_;
    core::db_header head_;
    std::string table_;
    std::string info_file_;
};

/// The "Error" box for a file that could not be written.
void write_error_box(std::string_view path, bool german);

/// The "Error" box for a table that has changed since the database was opened.
void changed_table_box(bool german);

} // namespace stationdb
