/*
 * Brings the station list and each contest log of the current directory to the newer layouts, and
 * gives logs without a description file a new one. Each file is read whole, converted in memory
 * and saved only if the conversion succeeded. A file that is already converted counts as a
 * success, so the program can be run again. The outcomes are verdicts, whose text is printed and
 * whose flag feeds the exit code. A failure with one file doesn't keep the others from being
 * handled.
 */
#include "core/contest_file.h"
#include "core/log_format.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "utilities/programs.h"
#include "utilities/station_list.h"

namespace utilities {
namespace {

using platform::print;
using platform::printable;

// The list stores the year as one byte counted from here: 1995 is 95 and 2005 is 105.
constexpr int station_list_epoch = 1900;

/// What is said of a file, and whether the run is still a success then.
struct verdict {
    const char* text;
    bool fine;
};

constexpr verdict converted{"OK!\n", true};
constexpr verdict already_converted{"Schon konvertiert!\n", true};
/// Not every installation kept a station list.
constexpr verdict not_found{"Nicht gefunden!\n", true};
constexpr verdict unreadable{"Nicht lesbar!\n", false};
constexpr verdict unknown_format{"Unbekanntes Format!\n", false};
constexpr verdict damaged{"Datei ist beschädigt!\n", false};
constexpr verdict too_many_qsos{"Mehr als 65535 QSOs, bleibt unverändert!\n", false};

// Returns the verdict's flag so that a caller can report and return in one statement.
bool announce(verdict result)
{
    print("%s", result.text);
    return result.fine;
}

bool not_written(std::string_view path)
{
    print("Datei %s kann nicht geschrieben werden!\n", printable(path).c_str());
    return false;
}

bool save(std::string_view path, std::string_view bytes)
{
    return platform::save_file(path, bytes) || not_written(path);
}

/// Shows its progress.
std::string stations0_bytes(std::vector<station> stations, std::uint8_t month, std::uint8_t year)
{
    // The records are built before the header, because the header needs the number of entries
    // kept.
    core::byte_writer records;
    unsigned kept = 0;
    unsigned deleted = 0;
    print("\n");
    for (auto& entry : stations) {
        // An empty call marks a deleted entry. It is counted for the display but not written, so
        // the new list has no gaps.
        if (entry.call.empty()) {
            ++deleted;
        } else {
            // The kept entries all get the month and year passed in, which renovix() takes from
            // today's date.
            entry.month = month;
            entry.year = year;
            write_station(records, entry);
            ++kept;
        }
        // The carriage return makes each count overwrite the one before.
        print("\r%5u konvertiert, %3u gelöscht.", kept, deleted);
    }
    print("\n");

    core::byte_writer head;
    write_stations_header(head, kept);
    return head.bytes() + records.bytes();
}

bool convert_stations(std::string_view path, std::uint8_t month, std::uint8_t year)
{
    const auto found = platform::read_file_and_state(path);
    if (found.state != platform::file_state::readable)
        return announce(found.state == platform::file_state::missing ? not_found : unreadable);
    const auto& contents = found.bytes;
    // The new layout is looked for first, so that a list converted earlier is reported as such and
    // not as an unknown format.
    if (core::byte_reader file(contents); check_stations_header(file))
        return announce(already_converted);
    if (!is_sys_list(contents))
        return announce(unknown_format);

    auto stations = read_sys_list(contents);
    // A damaged list is reported without saving anything, which leaves the old file untouched.
    return stations ? save(path, stations0_bytes(std::move(*stations), month, year)) : announce(damaged);
}

std::string current_version_of(std::string_view first_version)
{
    // A default header supplies the current magic.
    const core::header current;
    core::byte_reader old_file(first_version);
    core::byte_writer file;
    file.put(current.magic);
    // The old header is kept except for its magic, which is replaced by the current one. The QSOs
    // have to be rewritten one by one, read in the first layout and written in the current one.
    file.put(old_file.take(core::header_size).substr(current.magic.size()));
    while (const auto contact = core::load_next_qso(old_file, core::log_version::first))
        core::write_a_qso(*contact, file);
    return file.bytes();
}

bool convert_cnt_file(std::string_view path)
{
    print("%12s...", printable(path).c_str());
    const auto contents = platform::read_file(path);
    if (!contents)
        return announce(unreadable);
    const auto version = core::version_of(*contents);
    if (!version)
        return announce(unknown_format);
    // Such a log returns true, so convert_all_cnt() still sees to its description file.
    if (version == core::log_version::current)
        return announce(already_converted);
    // A header can't count them, so the programs could show such a log but never change it.
    const auto bytes = current_version_of(*contents);
    if (core::is_beyond_count(bytes.size()))
        return announce(too_many_qsos);
    // If saving fails, not_written() has already printed the message, and && keeps the OK from
    // following it.
    return save(path, bytes) && announce(converted);
}

bool make_des_file(const std::string& path)
{
    const auto des_path = core::with_extension(path, ".DES");
    const auto found = platform::state_of_file(des_path);
    // An existing description is never replaced, as it may hold the operator's own entries.
    if (found == platform::file_state::readable)
        return true;
    // One that is there but can't be read is the operator's contest all the same.
    if (found == platform::file_state::unreadable) {
        print("Datei %s kann nicht gelesen werden!\n", printable(des_path).c_str());
        return false;
    }

    // Runs after the conversion, so the header is read from a log in the current layout.
    const auto head = core::read_contest_info(path).h;
    // A second line of the description would be read as a band.
    const std::string title(core::line_reader(head.desc).next().value_or(""));
    const auto text = core::format("TITLE %s\nDATE 010195\nBand1 = %s\n", title.c_str(), path.c_str());
    // RESOLVA may create a contest of the name meanwhile; that one stays.
    return platform::create_file(des_path, core::with_dos_line_ends(text)) ||
           platform::file_exists(des_path) || not_written(des_path);
}

bool convert_all_cnt()
{
    bool all_fine = true;
    for (const auto& name : platform::find_files("*.CNT"))
        if (!convert_cnt_file(name) || !make_des_file(name))
            all_fine = false;
    return all_fine;
}

} // namespace

int renovix(const platform::arguments& /*words*/)
{
    print("RENOVIX v1.30, 950215\n\n");
    print("  Konvertiere %s...", station_list_name);
    const auto today = platform::now();
    // Both results are stored before they are combined. A direct && between the calls would skip
    // the logs whenever the station list failed.
    const bool stations_fine = convert_stations(station_list_name, static_cast<std::uint8_t>(today.month),
                                                static_cast<std::uint8_t>(today.year - station_list_epoch));
    const bool logs_fine = convert_all_cnt();
    print("\n");
    return stations_fine && logs_fine ? success : failure;
}

} // namespace utilities
