#pragma once

#include "core/band_log.h"
#include "core/progress.h"

#include <functional>
#include <span>
#include <string_view>

namespace core {

enum class read_result { ok = 0, wrong_identification = 1, missing = 2 };

struct contest_info {
    read_result result;
    /// Empty unless the result is ok.
    header h;
    /// The file holds more records than a header can count, and more than were handed over.
    bool too_many_qsos = false;
};

/// Reads only the header.
[[nodiscard]] contest_info read_contest_info(std::string_view filename);

/// Reads the header and hands over every whole record, whatever the header counts, up to max_qsos.
/// The progress is told of the header's count before the first record.
[[nodiscard]] contest_info read_records(std::string_view filename,
                                        const std::function<void(const qso&)>& take,
                                        const progress& report = no_progress);

/// How a change to a band's file went. Unless it is ok, the file is as it was.
enum class change_result {
    ok,
    failed,
    /// The file holds more records than a header can count. Those up to max_qsos can be read, but the
    /// header can't be made right, and a rewrite would lose the rest.
    too_many_qsos,
};

/// Whether the file holds more records than a header can count.
bool holds_too_many_qsos(std::string_view filename);

enum class load_result {
    ok,
    /// There is a file, but no contest file.
    unreadable,
    header_not_repaired,
    /// Read up to max_qsos. The file holds more, so its header stays as it is.
    too_many_qsos,
    /// It can't be read at all.
    missing,
};

/// Loads a band for evaluation into a log that holds only its countries: lists and counts every record that
/// has a number, then repairs the header's countries and invalid QSOs; without a prefix table, its invalid
/// QSOs only. A header that lags the listed records, or counts more than they are, or can't count them all,
/// gets the other totals that the logger's start would give it, in memory only.
[[nodiscard]] load_result open_contest_file(std::string_view filename, band_log& log,
                                            const progress& report = no_progress);

/// Reads the header with the totals that open_contest_file() shows, and leaves the file as it is. Only a
/// header that is not to be trusted needs the prefix table, for its countries; without one, they stand.
[[nodiscard]] contest_info read_shown_info(std::string_view filename);

/// Takes the counts into the header in memory.
void take_counts(header& h, const load_counts& counts);

/// Gives the header, in memory, the totals that the logger's start would give a band so counted: those of a
/// header that lags its records after a crash, counts more than a cut file holds, or can't count them all.
void total_as_at_start(band_log& log, const load_counts& counts);

/// Takes the counts into the header and, if they are news, into the file; not ok if that write was
/// refused. A header that a running logger has changed since `h` was read is the newer one, and stays.
[[nodiscard]] load_result repair_header(std::string_view filename, header& h, const load_counts& counts);

/// Rewrites the header in place, synced. After a failure the old one is put back.
[[nodiscard]] change_result store_header(std::string_view filename, const header& h);

/// The log that a logger holds of a band's file: the header that it last read there or left there, and
/// every record of the file, in its order.
struct log_as_left {
    header h;
    std::span<const qso> qsos;
};

/// Writes the record behind those that the logger left, and the header; both synced. After a failure the
/// file is put back as it was. Refused unless the file is one that may_change_log() takes.
[[nodiscard]] change_result store_qso(std::string_view filename, const header& h, const qso& contact,
                                      const log_as_left& left);

/// Whether a change may be written to the log that a logger left so: it must still be a contest file that
/// holds those records and no more, under that header. Only the counts of countries, of unknown prefixes
/// and of invalid QSOs may differ, as another program's load repairs them in place. A log replaced, cut,
/// grown or overwritten from outside is no longer the one the logger has in memory, and is left to whoever
/// changed it.
[[nodiscard]] change_result may_change_log(std::string_view filename, const log_as_left& left);

/// Replaces the file, whole or not at all.
[[nodiscard]] change_result write_contest_file(std::string_view filename, const header& head,
                                               std::span<const qso> qsos,
                                               const progress& report = no_progress);

} // namespace core
