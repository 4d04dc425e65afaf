/*
 * Writes the report's sections on squares: a list by field, a map, and two rankings, each closed
 * by the log's total. The list and the rankings go through the log's squares directly. The map
 * first takes its extent from them, then visits each place within it and looks up the square
 * there. Squares with an invalid name are skipped throughout, though the total is taken from the
 * log as it stands.
 */
#include "core/locator.h"
#include "core/tallies.h"
#include "core/text.h"
#include "printouts/report_sections.h"

namespace printouts {
namespace {

using core::square_offset;
using core::squareinfo;

// An entry takes three characters and the indent six, so a full line is 6 + 24 * 3 = 78 wide.
constexpr int squares_per_line = 24;
// A column is one mark and four characters, so 16 of them take 80.
constexpr int map_columns = 16;
constexpr std::size_t best_squares = 10;

void write_total(text_stream& f, const core::band_log& log)
{
    f.printf("\n  %d squares in total\n\n", log.squares_in_total());
}

void list_field(text_stream& f, const core::band_log& log, const std::string& field)
{
    int listed = 0;
    for (const auto& square : log.squares) {
        if (!square.name.view().starts_with(field) || !core::valid_square(square.name))
            continue;
        // The heading waits for the first match, so a field without squares leaves no trace in the
        // list.
        if (listed == 0)
            f.printf("\n  %s: ", field.c_str());
        f.printf("%s ", square.name.c_str() + field.size());
        if (++listed % squares_per_line == 0)
            f.put("\n      ");
    }
}

/// Without any square it has no rows.
struct map_bounds {
    // The extremes start crossed, so the first valid square sets all four. If none comes, ymin
    // stays above ymax and the map's loop over the rows does not run.
    int xmin = 100;
    int xmax = -100;
    int ymin = 100;
    int ymax = -100;
};

map_bounds bounds_of(std::span<const squareinfo> squares)
{
    map_bounds map;
    for (const auto& square : squares) {
        if (!core::valid_square(square.name))
            continue;
        const auto [x, y] = core::loc2rel(square.name);
        map = {std::min(map.xmin, x), std::max(map.xmax, x), std::min(map.ymin, y), std::max(map.ymax, y)};
    }
    // The map keeps its western edge and cuts off what lies too far east: with xmin 3 the last
    // column is 18 at most.
    map.xmax = std::min(map.xmax, map.xmin + map_columns - 1);
    return map;
}

/// Whether the column is a field's westernmost, or the row its southernmost.
bool on_field_edge(int offset)
{
    // Also holds west or north of the origin, as -10 % 10 is 0 in C++.
    return offset % 10 == 0;
}

// The own square is bracketed by the mark before it and the one before its eastern neighbour. Both
// take precedence over a field's line, as there is room for one character.
const char* mark_before(square_offset place, square_offset own)
{
    if (place == own)
        return "<";
    if (place == square_offset{own.x + 1, own.y})
        return ">";
    return on_field_edge(place.x) ? "│" : " ";
}

void write_map_row(text_stream& f, const core::band_log& log, const map_bounds& map, int y)
{
    const auto own = core::loc2rel(log.h.ownloc);
    for (int x = map.xmin; x <= map.xmax; ++x) {
        const auto* square = log.find_square(core::rel2loc({x, y}));
        f.put(core::cp437(mark_before({x, y}, own)));
        f.put(square != nullptr ? square->name.view() : "    ");
    }
    // The closing line belongs to the column after the last one, hence xmax + 1.
    f.put(core::cp437(on_field_edge(map.xmax + 1) ? "│\n" : "\n"));
}

void write_field_border(text_stream& f, const map_bounds& map)
{
    for (int x = map.xmin; x <= map.xmax; ++x)
        f.put(core::cp437(on_field_edge(x) ? "┼────" : "─────"));
    f.put(core::cp437(on_field_edge(map.xmax + 1) ? "┼\n" : "\n"));
}

/// A damaged record's square, which no map could show, takes no place.
template <class Value>
std::vector<const squareinfo*> top_ten(const core::band_log& log, Value value)
{
    auto ranked = core::ranking(log.squares, value);
    // Invalid squares go before the cut to ten; the other way round they would use up places and
    // shorten the list.
    std::erase_if(ranked, [](const squareinfo* square) { return !core::valid_square(square->name); });
    ranked.resize(std::min(ranked.size(), best_squares));
    return ranked;
}

} // namespace

void grossfelder_liste(text_stream& f, const core::band_log& log)
{
    f.put("\nlist of logged squares:\n");
    for (const char latitude : {'P', 'O', 'N', 'M'})
        for (const char longitude : {'H', 'I', 'J', 'K', 'L'})
            list_field(f, log, {longitude, latitude});
    f.put("\n");
    write_total(f, log);
}

void grossfelder_karte(text_stream& f, const core::band_log& log)
{
    const auto map = bounds_of(log.squares);
    f.put("\nmap of logged squares:\n\n");
    // Rows run from north to south, so a field's border is due below its southernmost row.
    for (int y = map.ymin; y <= map.ymax; ++y) {
        write_map_row(f, log, map, y);
        if (on_field_edge(y))
            write_field_border(f, map);
    }
    write_total(f, log);
}

void top_ten_grossfelder_qsos(text_stream& f, const core::band_log& log)
{
    f.put("\nTop Ten squares by QSOs:\n\n");
    for (const auto* square : top_ten(log, &squareinfo::worked))
        f.printf("  %s:%3d QSO%s %s\n", square->name.c_str(), square->worked,
                 core::plural(square->worked, " "),
                 core::percent_text(square->worked, log.h.qso_cnt).c_str());
    write_total(f, log);
}

void top_ten_grossfelder_punkte(text_stream& f, const core::band_log& log)
{
    f.put("\nTop Ten squares by points:\n\n");
    for (const auto* square : top_ten(log, &squareinfo::points))
        f.printf("  %s:%6u points %s\n", square->name.c_str(), square->points,
                 core::percent_text(square->points, log.h.points).c_str());
    write_total(f, log);
}

} // namespace printouts
