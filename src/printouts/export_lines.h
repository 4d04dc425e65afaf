#pragma once

// A log as text for other programs: SDF with padded fields, or CSV with a title line.
// Fields are never quoted, and the last one of a QSO is followed by a delimiter too.

#include "core/records.h"
#include "printouts/text_stream.h"

#include <span>

namespace printouts {

/// The codes that stand for a delimiter. Any other character is one itself.
namespace delimiter {
constexpr char none = '\0';
constexpr char tabulator = 'T';
constexpr char one_blank = 'S';
constexpr char fixed_columns = 'F';
} // namespace delimiter

enum class export_format { sdf, csv };

/// Appends to the line `s` what follows the field at position `i`.
void make_delim(std::string& s, char delim, std::size_t i);

void make_csv_header(text_stream& f, char delim);
void write_sdf_line(text_stream& f, char delim, const core::qso& q);
void write_csv_line(text_stream& f, char delim, const core::qso& q);

/// The contents of a whole export file.
std::string export_bytes(export_format format, char delim, std::span<const core::qso> qsos);

} // namespace printouts
