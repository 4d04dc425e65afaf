/*
 * Shows the statistics of a log as text pages. Each page is opened with table_page, whose saved
 * screen the caller keeps in a local while the page is filled and a key awaited. The figures come
 * from core's tallies and rankings and from the log's header, and the log is not changed.
 * Positions are fixed columns and rows, so widths in the formats and the row limits belong
 * together.
 */
#include "maps/tables.h"

#include "core/locator.h"
#include "core/tallies.h"
#include "core/text.h"
#include "platform/keyboard.h"
#include "services/prompt.h"

namespace maps {

using namespace services;
using core::plural;

namespace {

// The totals take this row and the two below it; a list above must stop before it.
constexpr int totals_row = 20;

saved_screen table_page(caption title = {})
{
    return make_page(title, textcol, textcol);
}

platform::key any_key(int column)
{
    dprint(column, lastline, textcol, "any key");
    // Handed back so that a table of several pages can tell Esc from other keys.
    return platform::read_key();
}

/// Keeps a column straight behind "QSO".
char plural_letter(unsigned count)
{
    return count == 1 ? ' ' : 's';
}

void print_totals(const core::header& h)
{
    // The braces make the long that %ld expects, and refuse a conversion that could lose digits.
    dprintf(2, totals_row, textcol, "%u QSO%s, %u invalid QSO%s, %u km/QSO, %ld points", h.qso_cnt,
            plural(h.qso_cnt), h.invalid, plural(h.invalid), h.average, long{h.points});
    dprintf(2, totals_row + 1, textcol, "ODX: %u km (%s)", h.ODX, h.ODX_call.c_str());
    dprintf(2, totals_row + 2, textcol, "%u countr%s (%u call%s with unknown prefix), %u square%s",
            h.countries, h.countries == 1 ? "y" : "ies", h.unknown_pref, plural(h.unknown_pref), h.squares,
            plural(h.squares));
}

void print_country(int y, const core::countryinfo& country, const core::header& h)
{
    // Cut and padded to 20 characters, so the colon stays in column 21, just before the next
    // field.
    dprintf(1, y, textcol, "%-20s:", country.name_eng.substr(0, 20).c_str());
    dprintf(22, y, textcol, "%4u QSO%c", country.worked, plural_letter(country.worked));
    dprint(32, y, textcol, core::percent_text(country.worked, h.qso_cnt));
    dprintf(41, y, textcol, "%s %6ld %s", "with", long{country.points}, "points");
    dprint(61, y, textcol, core::percent_text(country.points, h.points));
}

/// The best squares by `value`, as many as there are rows for. A damaged record's square, which no map
/// could show, is left out.
template <class Value, class Text>
void print_ranking(int x, const core::band_log& log, Value value, Text text_of)
{
    int y = 3;
    // A square that is left out uses up no row, so the list has no gaps.
    for (const auto* square : core::ranking(log.squares, value))
        if (y < lastline && core::valid_square(square->name))
            dprint(x, y++, textcol, text_of(*square));
}

void print_square(int x, int y, const core::band_log& log, const std::string& name, bool is_own)
{
    // Null for a square not worked, which then shows its name in dark grey instead of a count. The
    // own square is red in either case.
    const auto* square = log.find_square(name);
    const std::uint8_t ink = is_own ? color::red : square != nullptr ? color::yellow : color::darkgray;
    dprint(x, y, on_background(ink, textcol), square != nullptr ? core::format("%4d", square->worked) : name);
}

} // namespace

void show_qso_stat(const core::band_log& log)
{
    const auto covered = table_page({33, 0, "QSO statistics"});
    const auto hours = core::tally_by_hour(log.qsos);
    for (int hour = 0; hour < core::hours_per_day; ++hour) {
        // The contest runs over midnight: its first day fills the left half and the next day the
        // right. With a start at 14, 15:00 is in row 5 on the left and 03:00 in row 7 on the
        // right.
        const bool first_day = hour >= core::first_contest_hour;
        const auto [qsos, points] = hours[hour];
        dprintf(first_day ? 1 : 42, 4 + (first_day ? hour - core::first_contest_hour : hour), textcol,
                "%02u:00 %s %02u:59:%3u QSO%c,%5ld %s", hour, "to", hour, qsos, plural_letter(qsos),
                long{points}, "points");
    }
    print_totals(log.h);
    any_key(37);
}

void do_country_stat(const core::band_log& log)
{
    constexpr int first_row = 2;
    constexpr std::size_t per_page = totals_row - first_row;
    const auto ranked = core::ranking(log.countries, &core::countryinfo::worked);
    // Rounded up, with 18 rows to a page: 40 countries need 3 pages. An empty log still gets one,
    // for its totals.
    const auto pages = std::max<std::size_t>((ranked.size() + per_page - 1) / per_page, 1);

    // Lives outside the loop over the pages, so each page goes on where the last one stopped.
    auto next = ranked.begin();
    for (std::size_t page = 1; page <= pages; ++page) {
        const auto covered = table_page({31, 0, "country statistics"});
        if (pages > 1)
            dprintf(66, 0, textcol, "page %zu of %zu", page, pages);
        // The ranking holds pointers, hence the two stars: one for the iterator, one for the
        // country.
        for (int y = first_row; y < totals_row && next != ranked.end(); ++y)
            print_country(y, **next++, log.h);
        print_totals(log.h);
        // Any other key turns the page, or leaves after the last one.
        if (any_key(36) == platform::key::esc)
            return;
    }
}

void do_top_squares(const core::band_log& log)
{
    const auto covered = table_page({2, 1, "Best squares by QSO:"});
    print_ranking(5, log, &core::squareinfo::worked, [](const core::squareinfo& square) {
        return core::format("%s:%3d QSO%c", square.name.c_str(), square.worked, plural_letter(square.worked));
    });
    dfill({39, 0, 39, lastline}, box::vertical, textcol);
    dprint(42, 1, textcol, "Best squares by points:");
    print_ranking(45, log, &core::squareinfo::points, [](const core::squareinfo& square) {
        return core::format("%s:%6ld %s", square.name.c_str(), long{square.points}, "points");
    });
    platform::read_key();
}

void do_square_map(const core::band_log& log)
{
    // Four characters for a name or a count, and a blank between neighbours.
    constexpr int cell_width = 5;
    constexpr int own_row = 11;
    const int cells = (lastrow + 1) / cell_width;
    // In capitals, as it is compared with the names that rel2loc() makes.
    const auto own = core::upper(core::square_of(log.h.ownloc));
    // Without a valid own square the map is centred on the default offset.
    const auto centre = core::valid_square(own) ? core::loc2rel(own) : core::square_offset{};

    const auto covered = table_page();
    // The last two rows are kept for the sum and the key prompt.
    for (int y = 0; y <= lastline - 2; ++y)
        for (int cell = 0; cell < cells; ++cell) {
            // The own square comes out at row 11 in cell cells / 2, where both offsets equal the
            // centre's: with 16 cells that is cell 8.
            const auto name = core::rel2loc({centre.x - cells / 2 + cell, centre.y - own_row + y});
            print_square(cell * cell_width, y, log, name, name == own);
        }
    const int squares = log.squares_in_total();
    dprintf(2, lastline - 1, textcol, "%d QSO%s with %d square%s", log.h.qso_cnt, plural(log.h.qso_cnt),
            squares, plural(squares));
    any_key(36);
}

} // namespace maps
