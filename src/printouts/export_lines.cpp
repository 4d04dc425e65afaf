/*
 * Builds export lines field by field: delimited() appends each text and lets make_delim() add what
 * follows it. A field's position selects its column stop, so it matters with fixed columns only.
 * export_bytes() picks the line writer once and runs it over the log, after a title line for CSV.
 */
#include "printouts/export_lines.h"

#include "core/text.h"

#include <array>

namespace printouts {
namespace {

using core::format;

// Indexed by field position: the column where the next field starts, counted from 0.
constexpr std::array<std::size_t, 8> column_stops{8, 12, 16, 32, 42, 51, 60, 68};

struct column {
    std::size_t position;
    // A view, often of a temporary string. That lives until the end of the full expression, so a
    // list of columns must be used up in the call that builds it.
    std::string_view text;
};

std::string delimited(std::initializer_list<column> columns, char delim)
{
    std::string line;
    for (const auto& [position, text] : columns)
        make_delim(line.append(text), delim, position);
    return line;
}

std::string sent_exchange(const core::qso& q)
{
    // Report "599" and number 7 give "599007"; numbers above 999 take more digits.
    return format("%s%03d", q.rst_TX.c_str(), q.nr);
}

} // namespace

void make_delim(std::string& s, char delim, std::size_t i)
{
    switch (delim) {
    case delimiter::none: break;
    case delimiter::tabulator: s += '\t'; break;
    case delimiter::one_blank: s += ' '; break;
    case delimiter::fixed_columns:
        // After a four-character number at position 0 the line grows to 8. A line already at its
        // stop gets no blank, and position 8 has no stop, so nothing follows the last field.
        if (i < column_stops.size() && s.size() < column_stops[i])
            s.resize(column_stops[i], ' ');
        break;
    default: s += delim;
    }
}

void make_csv_header(text_stream& f, char delim)
{
    f.put(delimited({{0, "Nummer"},
                     {1, "Std"},
                     {2, "Min"},
                     {3, "Call"},
                     {4, "RST geg"},
                     {5, "RST erh"},
                     {6, "Locator"},
                     {7, "Punkte"}},
                    delim));
    // Put in directly, so no delimiter follows the last title.
    f.put("Richtung\n");
}

void write_sdf_line(text_stream& f, char delim, const core::qso& q)
{
    // Position 1 is left out because hour and minute are one field here. It takes the stop of the
    // minute, 16, so the call starts in the same column as in CSV.
    f.put(delimited({{0, format("%4d", q.nr)},
                     {2, format("%02d:%02d", q.hour, q.min)},
                     {3, format("%-14s", q.call.c_str())},
                     {4, format("%7s", sent_exchange(q).c_str())},
                     {5, format("%7s", q.rst_RX.c_str())},
                     {6, q.locator},
                     {7, format("%4d", q.points)},
                     {8, format("%3d", q.direction)}},
                    delim));
    f.put("\n");
}

void write_csv_line(text_stream& f, char delim, const core::qso& q)
{
    f.put(delimited({{0, std::to_string(q.nr)},
                     {1, format("%02d", q.hour)},
                     {2, format("%02d", q.min)},
                     {3, q.call},
                     {4, sent_exchange(q)},
                     {5, q.rst_RX},
                     {6, q.locator},
                     {7, std::to_string(q.points)},
                     {8, std::to_string(q.direction)}},
                    delim));
    f.put("\n");
}

std::string export_bytes(export_format format, char delim, std::span<const core::qso> qsos)
{
    text_stream f;
    if (format == export_format::csv)
        make_csv_header(f, delim);
    const auto write_line = format == export_format::csv ? write_csv_line : write_sdf_line;
    for (const auto& q : qsos)
        write_line(f, delim, q);
    return f.bytes();
}

} // namespace printouts
