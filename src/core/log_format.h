#pragma once

// A contest file (.CNT) is a header followed by one record per QSO.

#include "core/bytes.h"
#include "core/records.h"

#include <optional>
#include <span>

namespace core {

constexpr std::size_t header_size = 115;
constexpr std::size_t record_size = 56;
/// All that the header can count.
constexpr std::size_t max_qsos = 65535;

/// Whether a file of that size holds more whole records than a header can count.
constexpr bool is_beyond_count(std::uint64_t file_size)
{
    return file_size >= header_size + (max_qsos + 1) * record_size;
}

enum class log_version { first = 1, current = 2 };

/// The version that a file's first bytes name; none unless they are a whole header with a known
/// identification.
std::optional<log_version> version_of(std::string_view file_contents);

header load_header(byte_reader& file);
void write_header(const header& h, byte_writer& file);

/// None if less than a whole record is left.
std::optional<qso> load_next_qso(byte_reader& file, log_version version = log_version::current);
void write_a_qso(const qso& contact, byte_writer& file);
/// Whether the next record of the current version is the QSO, as load_next_qso() would read it. It reads
/// the record in place, so that a whole band can be compared at each save.
bool next_qso_is(byte_reader& file, const qso& contact);

/// A whole contest file.
std::string log_bytes(const header& h, std::span<const qso> qsos);

} // namespace core
