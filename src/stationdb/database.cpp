/*
 * Reads the station table and its notes wholly into memory and answers lookups from that copy.
 * open() claims the table first, then finishes an interrupted swap, and only then reads and checks
 * both files, since the swap may replace what is read next. del_record() writes a single byte
 * back: it compares the file with the copy before the write and changes the copy last, so the two
 * stay comparable for the next deletion. Every refusal to open is told to the operator in a box.
 */
#include "stationdb/database.h"

#include "core/file_swap.h"
#include "core/paths.h"
#include "core/text.h"
#include "services/boxes.h"

namespace stationdb {
namespace {

using core::station_header_size;
using core::station_record_size;

// Returns nullopt so that a caller can show the box and fail in one return statement, whatever
// optional it returns.
std::nullopt_t refuse(std::string_view path, const char* reason)
{
    services::ok_box("Error", core::shown_path(path, 36) + ' ' + core::cp437(reason));
    return std::nullopt;
}

std::nullopt_t refuse_unreadable(std::string_view path, platform::file_state state, bool german)
{
    if (state == platform::file_state::missing)
        return refuse(path, german ? "nicht gefunden!" : "not found!");
    return refuse(path, german ? "ist nicht lesbar!" : "cannot be read!");
}

/// Notes behind a cut would show empty, and the next reorganisation would drop them for good.
bool holds_every_note(std::string_view table, std::string_view info_file)
{
    // A file longer than its head must end with the zero byte that closes its last note. A file of
    // the head alone holds no notes and passes.
    if (info_file.size() > core::info_file_head.size() && info_file.back() != '\0')
        return false;
    core::byte_reader records(table.substr(station_header_size));
    // Deleted records are checked as well. An index equal to the size is already outside: in a
    // file of 500 bytes the last possible start is 499.
    while (const auto station = core::read_entry(records, info_file))
        if (station->info_idx >= info_file.size())
            return false;
    return true;
}

/// Every record begins with its deletion mark. Records of other bytes would all be taken for deleted ones,
/// and a reorganisation would drop them and their notes.
bool holds_only_records(std::string_view table)
{
    // The bound asks for a whole record, so an incomplete one at the end is not examined, just as
    // rec_count leaves it out.
    for (auto pos = station_header_size; pos + station_record_size <= table.size();
         pos += station_record_size)
        if (table[pos] != core::record_in_use && table[pos] != core::record_deleted)
            return false;
    return true;
}

bool write_flag(platform::file& table, std::uint32_t pos, char flag)
{
    return table.write(pos, {&flag, 1}) && table.sync();
}

} // namespace

std::optional<database> database::open(bool german)
{
    const auto path = core::program_file(core::station_table_name);
    // The claim later moves into the object, so it is held for as long as the database is.
    auto claim = platform::file_claim::take(path);
    if (!claim)
        return refuse(path, german ? "wird gerade benutzt!" : "is in use by another program!");
    if (const auto failed = core::finish_swap(core::tv_path())) {
        write_error_box(*failed, german);
        return std::nullopt;
    }

    auto table = platform::read_file_and_state(path);
    if (table.state != platform::file_state::readable)
        return refuse_unreadable(path, table.state, german);
    auto head = core::load_db_header(table.bytes, core::station_fields);
    if (!head || !holds_only_records(table.bytes))
        return refuse(path, german ? "ist keine Stationsdatenbank!" : "is no station database!");
    // The division drops an incomplete record at the end: bytes for three and a half records count
    // as 3.
    head->rec_count = (table.bytes.size() - station_header_size) / station_record_size;

    // The texts may be missing. If they are merely out of reach, a reorganisation would lose them.
    const auto info_path = core::program_file(core::station_info_name);
    auto info_file = platform::read_file_and_state(info_path);
    if (info_file.state == platform::file_state::unreadable)
        return refuse_unreadable(info_path, info_file.state, german);
    // Notes read from another file would be shown, and kept by the next reorganisation.
    const auto& notes = info_file.bytes;
    // A missing file passes here; only one that was read has to show the right head and complete
    // notes.
    if (info_file.state == platform::file_state::readable &&
        (!notes.starts_with(core::info_file_head) || !holds_every_note(table.bytes, notes)))
        return refuse(info_path, german ? "ist keine Stationsdatenbank!" : "is no station database!");
    return database(std::move(*claim), *head, std::move(table.bytes), std::move(info_file.bytes));
}

database::database(platform::file_claim claim, core::db_header head, std::string table, std::string info_file)
    : claim_(std::move(claim)), head_(std::move(head)), table_(std::move(table)),
      info_file_(std::move(info_file))
{
}

std::optional<core::callinfo> database::station_of(const index_entry& entry, const index_kind& kind) const
{
    // An index can be out of step with the table, so the position must lie behind the header,
    // inside the table and at the start of a record. The lower bound is tested first because the
    // unsigned subtraction would wrap for a position within the header.
    if (entry.pos < station_header_size || entry.pos >= table_.size() ||
        (entry.pos - station_header_size) % station_record_size != 0)
        return std::nullopt;
    core::byte_reader record(std::string_view(table_).substr(entry.pos));
    auto station = core::read_entry(record, info_file_);
    // A valid position may still hold another station. A station that has no key in this index
    // yields nullopt, which equals no entry's key.
    return station && kind.key_of(*station) == entry.key.view() ? station : std::nullopt;
}

bool database::each_station(const std::function<bool(const core::callinfo&)>& visit) const
{
    core::byte_reader records(std::string_view(table_).substr(station_header_size));
    while (const auto station = core::read_entry(records, info_file_))
        if (!visit(*station))
            return false;
    return true;
}

bool database::still_holds(const platform::file& table, std::uint32_t pos) const
{
    const auto part_of_file = [&](std::uint32_t offset, std::size_t size) {
        return table.read(offset, size) == std::string_view(table_).substr(offset, size);
    };
    // The length is tested first because substr() throws for an offset beyond the end. Comparing
    // the header too catches a changed table whose record at this position happens to be the same.
    return pos + station_record_size <= table_.size() && part_of_file(0, station_header_size) &&
           part_of_file(pos, station_record_size);
}

table_change database::del_record(std::uint32_t pos)
{
    // Another program may have replaced or changed the file since: a flag written by the old positions could
    // delete another station, or grow a shorter file.
    const auto path = core::program_file(core::station_table_name);
    auto file = platform::file::open_for_update(path);
    if (!file) {
        // A file that can be read but not updated may still be unchanged. That case is reported as
        // not_written, a changed or unreadable file as station_changed.
        const auto readable = platform::file::open_for_reading(path);
        return readable && still_holds(*readable, pos) ? table_change::not_written
                                                       : table_change::station_changed;
    }
    if (!still_holds(*file, pos))
        return table_change::station_changed;
    if (!write_flag(*file, pos, core::record_deleted)) {
        // The mark may have reached the file although the sync failed, so the old one is written
        // back. The outcome of this second write changes nothing in the answer.
        write_flag(*file, pos, table_[pos]);
        return table_change::not_written;
    }
    // The copy follows only once the disk has the mark. Without this line the next still_holds()
    // for this record would find a difference and report station_changed.
    table_[pos] = core::record_deleted;
    return table_change::done;
}

void write_error_box(std::string_view path, bool german)
{
    if (german)
        refuse(path, "kann nicht geschrieben werden!");
    else
        services::write_error_box(path);
}

void changed_table_box(bool german)
{
    refuse(core::program_file(core::station_table_name),
           german ? "wurde verändert! Bitte neu öffnen." : "has changed! Please open it again.");
}

} // namespace stationdb
