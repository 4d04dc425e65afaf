#include "core/contest_file.h"

#include "core/log_format.h"
#include "core/text.h"
#include "core/totals.h"
#include "core/trace.h"
#include "platform/files.h"
#include "platform/process.h"

namespace core {
namespace {

/// RESOLVA may run beside the logger. They take turns at a file, so neither meets a record without its
/// header.
std::optional<platform::file> in_turn(std::optional<platform::file> file)
{
    return file && file->lock(platform::file::lock_mode::wait) ? std::move(file) : std::nullopt;
}

std::optional<std::string> read_start(std::string_view filename, std::size_t count)
{
    // A reader that was stopped in its turn would hold up the logger.
    const platform::undisturbed reading;
    const auto file = in_turn(platform::file::open_for_reading(filename));
    return file ? file->read(0, count) : std::nullopt;
}

contest_info info_from(std::string_view filename, const std::optional<std::string>& bytes)
{
    error_log("read_contest_info()", "Called");
    if (!bytes) {
        error_log("read_contest_info()", "File %s not found", cp437(filename).c_str());
        return {read_result::missing, {.magic = ""}};
    }
    if (version_of(*bytes) != log_version::current) {
        error_log("read_contest_info()", "Invalid ID");
        return {read_result::wrong_identification, {.magic = ""}};
    }
    byte_reader file(*bytes);
    return {read_result::ok, load_header(file)};
}

/// One record more than can be handed over tells whether the file holds more.
std::optional<std::string> read_listing(std::string_view filename)
{
    return read_start(filename, header_size + (max_qsos + 1) * record_size);
}

contest_info info_of_listing(std::string_view filename, const std::optional<std::string>& bytes)
{
    auto info = info_from(filename, bytes);
    if (info.result == read_result::ok)
        info.too_many_qsos = is_beyond_count(bytes->size());
    return info;
}

/// The records that can be handed over.
std::string_view records_of(std::string_view listing)
{
    return listing.substr(0, header_size + max_qsos * record_size)
        .substr(std::min(header_size, listing.size()));
}

/// Whether the header counts the records that have a number, and their points. Only those two fields of a
/// record are read, where load_next_qso() finds them, so that a big band is judged at each key of a menu.
bool tally_matches(const header& h, std::string_view records)
{
    constexpr std::size_t number_at = 4;
    constexpr std::size_t points_at = record_size - 4;
    std::size_t listed = 0;
    std::uint32_t points = 0;
    for (std::size_t start = 0; start + record_size <= records.size(); start += record_size) {
        if (byte_reader(records.substr(start + number_at)).u16() == 0)
            continue;
        ++listed;
        points += byte_reader(records.substr(start + points_at)).u16();
    }
    return header_matches(h, listed, points);
}

/// Whether the file is still a contest file that reaches at least to `end`.
change_result takes_change(platform::file& file, std::size_t end)
{
    const auto size = file.size();
    if (is_beyond_count(size))
        return change_result::too_many_qsos;
    const auto head = file.read(0, header_size);
    if (!head || version_of(*head) != log_version::current || end > size)
        return change_result::failed;
    return change_result::ok;
}

/// Whether the headers differ at most in what a load repairs.
bool is_same_but_repaired(header h, const header& other)
{
    h.countries = other.countries;
    h.unknown_pref = other.unknown_pref;
    h.invalid = other.invalid;
    return h == other;
}

/// Whether the file is still the log that the logger left, but for what a load repairs. A part of a record
/// at its end is none: the logger's start reads no such record either, and the next one is written over it.
change_result is_as_left(platform::file& file, const log_as_left& left)
{
    if (const auto result = takes_change(file, header_size); result != change_result::ok)
        return result;
    const auto bytes = file.read(0, file.size());
    if (!bytes)
        return change_result::failed;
    byte_reader log(*bytes);
    if (!is_same_but_repaired(load_header(log), left.h))
        return change_result::failed;
    for (const auto& contact : left.qsos)
        if (!next_qso_is(log, contact))
            return change_result::failed;
    return load_next_qso(log) ? change_result::failed : change_result::ok;
}

/// Writes the record, which may be empty, and the header.
change_result store(platform::file& file, const header& h, std::size_t offset = header_size,
                    std::string_view record = "")
{
    if (const auto result = takes_change(file, offset); result != change_result::ok)
        return result;
    const auto old_size = file.size();
    const auto old_header = file.read(0, header_size);
    const auto old_record = file.read(offset, record.size());
    if (!old_header || !old_record)
        return change_result::failed;

    // Record first: if power fails between the two writes, the next start recounts the header.
    if (file.write(offset, record) && file.write(0, log_bytes(h, {})) && file.sync())
        return change_result::ok;

    // A failing disk may refuse some of this too; each step is still worth trying.
    (void)file.write(offset, *old_record);
    (void)file.truncate(old_size);
    (void)file.write(0, *old_header);
    (void)file.sync();
    return change_result::failed;
}

/// Lists every record that has a number, and counts it; the header is that of the file, and so are its counts
/// of countries without a prefix table.
contest_info list_records(std::string_view filename, band_log& log, load_counts& counts,
                          const progress& report = no_progress)
{
    start_count count(log);
    const auto take = [&](const qso& contact) {
        if (contact.nr == 0)
            return;
        log.add_qso(contact);
        count.take(contact);
    };
    const auto info = read_records(filename, take, report);
    log.h = info.h;
    counts = count.counts();
    return info;
}

/// Makes the change in one turn.
change_result update(std::string_view filename, const std::function<change_result(platform::file&)>& change)
{
    const platform::undisturbed writing;
    auto file = in_turn(platform::file::open_for_update(filename));
    return file ? change(*file) : change_result::failed;
}

} // namespace

bool holds_too_many_qsos(std::string_view filename)
{
    const auto file = platform::file::open_for_reading(filename);
    return file && is_beyond_count(file->size());
}

contest_info read_contest_info(std::string_view filename)
{
    return info_from(filename, read_start(filename, header_size));
}

contest_info read_records(std::string_view filename, const std::function<void(const qso&)>& take,
                          const progress& report)
{
    const auto bytes = read_listing(filename);
    auto info = info_of_listing(filename, bytes);
    if (info.result != read_result::ok)
        return info;

    byte_reader file(records_of(*bytes));
    std::size_t count = 0;
    report(count, info.h.qso_cnt);
    while (const auto contact = load_next_qso(file)) {
        take(*contact);
        report(++count, info.h.qso_cnt);
    }
    return info;
}

load_result open_contest_file(std::string_view filename, band_log& log, const progress& report)
{
    error_log("open_contest_file()", "Reading contest header...");
    error_log("open_contest_file()", "Start reading %s", cp437(filename).c_str());
    load_counts counts;
    const auto info = list_records(filename, log, counts, report);
    if (info.result != read_result::ok) {
        error_log("open_contest_file()", "Invalid header");
        return info.result == read_result::missing ? load_result::missing : load_result::unreadable;
    }
    if (info.too_many_qsos) {
        // The header can't count what the file holds, and the file is never changed.
        total_as_at_start(log, counts);
        return load_result::too_many_qsos;
    }
    const auto result = repair_header(filename, log.h, counts);
    if (!header_matches_qsos(log))
        total_as_at_start(log, counts);
    return result;
}

contest_info read_shown_info(std::string_view filename)
{
    // Only a header that is not to be trusted is worth the listing and counting of a load.
    const auto bytes = read_listing(filename);
    const auto info = info_of_listing(filename, bytes);
    if (info.result != read_result::ok || (!info.too_many_qsos && tally_matches(info.h, records_of(*bytes))))
        return info;
    band_log log{.countries = load_prefixes().value_or(country_list::without_table())};
    load_counts counts;
    if (list_records(filename, log, counts).result != read_result::ok)
        return info;
    total_as_at_start(log, counts);
    return {read_result::ok, log.h, info.too_many_qsos};
}

void take_counts(header& h, const load_counts& counts)
{
    h.countries = counts.countries;
    h.unknown_pref = counts.pref_not_found;
    h.invalid = counts.invalid;
}

void total_as_at_start(band_log& log, const load_counts& counts)
{
    // The file keeps its header: only a logger writes these totals.
    take_counts(log.h, counts);
    restore_header(log);
}

load_result repair_header(std::string_view filename, header& h, const load_counts& counts)
{
    if (counts == load_counts{h.countries, h.unknown_pref, h.invalid})
        return load_result::ok;
    error_log("open_contest_file()", "Adjusting header");
    const auto as_read = h;
    take_counts(h, counts);
    const auto result = update(filename, [&](platform::file& file) {
        const auto present = file.read(0, header_size);
        if (!present)
            return change_result::failed;
        byte_reader bytes(*present);
        return load_header(bytes) != as_read ? change_result::ok : store(file, h);
    });
    if (result == change_result::too_many_qsos)
        return load_result::too_many_qsos;
    return result == change_result::ok ? load_result::ok : load_result::header_not_repaired;
}

change_result store_header(std::string_view filename, const header& h)
{
    return update(filename, [&](platform::file& file) { return store(file, h); });
}

change_result store_qso(std::string_view filename, const header& h, const qso& contact,
                        const log_as_left& left)
{
    byte_writer record;
    write_a_qso(contact, record);
    const auto offset = header_size + left.qsos.size() * record_size;
    return update(filename, [&](platform::file& file) {
        const auto result = is_as_left(file, left);
        return result == change_result::ok ? store(file, h, offset, record.bytes()) : result;
    });
}

change_result may_change_log(std::string_view filename, const log_as_left& left)
{
    return update(filename, [&](platform::file& file) { return is_as_left(file, left); });
}

change_result write_contest_file(std::string_view filename, const header& head, std::span<const qso> qsos,
                                 const progress& report)
{
    error_log("write_contest_file()", "Called");
    if (holds_too_many_qsos(filename))
        return change_result::too_many_qsos;
    error_log("write_contest_file()", "Writing header");
    byte_writer file;
    write_header(head, file);
    error_log("write_contest_file()", "Start writing");
    std::size_t count = 0;
    for (const auto& contact : qsos) {
        write_a_qso(contact, file);
        report(++count, qsos.size());
    }
    error_log("write_contest_file()", "Renaming/Erasing");
    return platform::save_file(filename, file.bytes()) ? change_result::ok : change_result::failed;
}

} // namespace core
