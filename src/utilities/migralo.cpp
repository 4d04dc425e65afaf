/*
 * Converts the station list into a database made of a table and an info file. The command line may
 * name the folder, otherwise the current directory is used. migralo() reads the list whole and
 * checks its header, convert() builds the records in memory, and save() swaps the finished files
 * in. Nothing is written before the whole list has been converted, so a failed conversion leaves
 * an existing database as it was.
 */
#include "core/file_swap.h"
#include "core/station_record.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "utilities/programs.h"
#include "utilities/station_list.h"

namespace utilities {
namespace {

using platform::print;
using platform::printable;

// Goes into each record, as the conversion takes no band data from the list.
constexpr std::string_view no_band_known = "NNNNNNNNNNNNNNN";
constexpr int progress_step = 100;

// The records and info texts grow side by side, since write_entry() fills both. The header stays
// apart until the record count is known.
struct database {
    core::db_header head = core::new_db_header(core::station_fields);
    core::byte_writer records;
    core::byte_writer info_file;
};

/// A drive or a directory, spelled so that a file name can be appended.
std::string folder_of(std::string_view word)
{
    const auto parts = platform::split_path(word);
    const auto drive = core::upper(parts.drive);
    // A last part without a separator is taken as a directory and gets one in the style of the
    // word: C:\LOGS becomes C:\LOGS\, while logs becomes logs/.
    if (!parts.file().empty())
        return drive + parts.directory + parts.file() + (core::contains(word, "\\") ? '\\' : '/');
    return !drive.empty() && parts.directory == "\\" ? drive : drive + parts.directory;
}

void write_dbf_header(core::byte_writer& table, const database& db)
{
    table.put(core::db_head_bytes(db.head, core::station_fields));
}

void set_record_count(database& db, int count)
{
    db.head.rec_count = static_cast<std::uint32_t>(count);
}

bool write_station_record(database& db, const station& entry)
{
    // The date is packed as YYMM: year 95 and month 3 give 9503, and year 105 (2005) and month 7
    // give 507. The info text ends at its first NUL; without one, find() returns npos and substr()
    // keeps it all.
    return core::write_entry(db.records, db.info_file,
                             {.call = entry.call,
                              .qrv_on = no_band_known,
                              .locator = entry.locator,
                              .loc_date = static_cast<std::uint16_t>(entry.year % 100 * 100 + entry.month),
                              .info = entry.info.substr(0, entry.info.find('\0'))});
}

/// None if the texts are more than the info file can hold.
std::optional<database> convert(core::byte_reader& list)
{
    database db;
    db.info_file.put(core::info_file_head);
    int count = 0;
    // read_station() returns none at the end and also at an entry that is cut short, so the
    // entries before such a one are kept.
    while (const auto entry = read_station(list)) {
        // Entries without a call are left out of the count too, so that the header agrees with the
        // records.
        if (entry->call.empty())
            continue;
        if (!write_station_record(db, *entry))
            return std::nullopt;
        // The count is tested before it grows, so 0, 100, 200 and so on are shown. The print after
        // the loop gives the final number.
        if (count % progress_step == 0)
            print("%5d\r", count);
        ++count;
    }
    print("%5d", count);
    set_record_count(db, count);
    return db;
}

core::failed_file save(const std::string& folder, const database& db)
{
    // A program that has the database open would go on with the old one, or swap files at the same time.
    const auto claim = platform::file_claim::take(folder + core::station_table_name);
    if (!claim)
        return folder + core::station_table_name;

    core::byte_writer table;
    write_dbf_header(table, db);
    table.put(db.records.bytes());
    // Both files go into one swap because they come from the same conversion and belong together.
    return core::swap_files(folder, {{core::station_table_name, "TEMP$$$$.DBF", table.bytes()},
                                     {core::station_info_name, "TEMP$$$$.NFO", db.info_file.bytes()}});
}

} // namespace

int migralo(const platform::arguments& words)
{
    print("\n%s\n", "MIGRALO v1.00");
    const auto folder = words.empty() ? "" : folder_of(words.front());
    const auto list_path = folder + station_list_name;
    const auto found = platform::read_file_and_state(list_path);
    if (found.state != platform::file_state::readable) {
        print(found.state == platform::file_state::missing ? "\nFile %s not found!\n"
                                                           : "\nCould not read file %s!\n",
              printable(list_path).c_str());
        return failure;
    }
    core::byte_reader list(found.bytes);
    if (!check_stations_header(list)) {
        print("\nHeader of file %s is destroyed!\n", printable(list_path).c_str());
        return failure;
    }

    const auto db = convert(list);
    // A conversion without a result means the info file overflowed, so that file is named as the
    // failed one. Otherwise save() names the file, or returns none on success.
    if (const auto failed = db ? save(folder, *db) : folder + core::station_info_name) {
        print("\nCould not open file %s!\n", printable(*failed).c_str());
        return failure;
    }
    print("\nConversion completed!\n");
    return success;
}

} // namespace utilities
