/*
 * Writes the report's two tables by distance, one of QSOs and one of points. entfernungen()
 * tallies the log once and splits the classes into two rows of ten and a remainder; both writers
 * get the same split, so their columns match.
 */
#include "core/tallies.h"
#include "core/text.h"
#include "printouts/report_sections.h"

namespace printouts {
namespace {

using core::format;
using core::tally;

constexpr int classes_per_row = 10;

/// The classes up to 500 km, those up to 1000 km, and the rest.
struct distance_rows {
    // Views into the tally array of entfernungen(), which must outlive them.
    std::span<const tally> near;
    std::span<const tally> far;
    tally beyond;
};

void write_borders(text_stream& f, int first_class)
{
    f.put("  ");
    // Prints the ten lower borders; the upper border of the last class follows with the unit. The
    // second row starts at class 10 and so ends with the border of class 20.
    for (int each = first_class; each < first_class + classes_per_row; ++each)
        f.printf("%3d - ", each * core::distance_class_km);
    f.printf("%dkm\n", (first_class + classes_per_row) * core::distance_class_km);
}

std::string count_cell(const tally& each)
{
    // Either form is six characters wide, like a border with its dash, so counts up to 999 stay
    // under their class.
    return each.qsos < 10 ? format(" %u    ", each.qsos) : format("%3u   ", each.qsos);
}

/// 12350 is 12k4.
std::string in_thousands(std::uint32_t sum)
{
    // Rounds to the nearest hundred: 12350 + 50 gives 124 hundreds, split into 12 and 4, while
    // 12349 gives 123 and so 12k3.
    const auto hundreds = (sum + 50) / 100;
    return format("%uk%u", hundreds / 10, hundreds % 10);
}

/// The sum as it stands under its class, without the blanks behind it.
std::string points_figure(std::uint32_t sum)
{
    if (sum >= 1000)
        return ' ' + in_thousands(sum);
    return sum < 100 ? format("%3u", sum) : format(" %3u", sum);
}

void write_counts(text_stream& f, const distance_rows& rows)
{
    f.put("\nQSOs by covered distance per QSO:\n\n");
    write_borders(f, 0);
    f.put("     ");
    for (const auto& each : rows.near)
        f.put(count_cell(each));
    f.put("    QSOs\n\n");

    write_borders(f, classes_per_row);
    f.put("     ");
    for (const auto& each : rows.far)
        f.put(count_cell(each));
    f.printf("%3u QSOs\n\n", rows.beyond.qsos);
}

void write_points(text_stream& f, const distance_rows& rows)
{
    f.put("\nPoints by covered distance per QSO:\n\n");
    write_borders(f, 0);
    f.put("    ");
    for (const auto& each : rows.near)
        f.printf("%-4s  ", points_figure(each.points).c_str());
    f.put(rows.near.back().points < 1000 ? "      points\n\n" : "    points\n\n");

    write_borders(f, classes_per_row);
    f.put("   ");
    for (const auto& each : rows.far)
        f.printf(" %-4s ", points_figure(each.points).c_str());
    f.printf("%-4s points\n\n", points_figure(rows.beyond.points).c_str());
}

} // namespace

void entfernungen(text_stream& f, const core::band_log& log)
{
    const auto classes = core::tally_by_distance(log.qsos);
    const std::span<const tally> all(classes);
    // Classes 0 to 9 and 10 to 19 fill the rows, and the last entry is the remainder. The tally
    // needs 21 entries for these parts to cover it without overlap.
    const distance_rows rows{all.first(classes_per_row), all.subspan(classes_per_row, classes_per_row),
                             all.back()};
    write_counts(f, rows);
    write_points(f, rows);
}

} // namespace printouts
