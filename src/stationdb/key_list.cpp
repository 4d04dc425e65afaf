/*
 * Keeps a window of rows over one of three indexes and paints it with a scroll bar and a
 * highlighted entry. The table of orders ties each index to its painting and search functions, and
 * sel_type picks the row that all methods use. Each change of position must leave the selected
 * entry inside the window, because paint() places the bar at select - first.
 */
#include "stationdb/key_list.h"

#include "services/dvideo.h"

namespace stationdb {

using namespace services;
using platform::key;

namespace {

constexpr int rows_above_a_match = 12;

int rows()
{
    return lastline - 1;
}

/// A search or a deletion near the end of the list leaves at least so many rows filled.
int rows_kept_filled()
{
    return rows() - 2;
}

void disp_keys(const station_index& index, int first)
{
    dfill({1, 1, 13, rows()}, ' ', menucol);
    // Near the end fewer entries than rows remain; the cleared background shows below them.
    const int shown = std::min(rows(), static_cast<int>(index.size()) - first);
    for (int row = 0; row < shown; ++row)
        dprint(1, row + 1, menucol, index[first + row].key);
}

void disp_calls(const index_set& indexes, int first)
{
    disp_keys(indexes.calls, first);
}

void disp_multis(const index_set& indexes, int first)
{
    disp_keys(indexes.multis, first);
}

void disp_locs(const index_set& indexes, int first)
{
    disp_keys(indexes.locators, first);
}

constexpr struct {
    station_index index_set::*index;
    void (*disp)(const index_set& indexes, int first);
    std::optional<std::size_t> (*search)(std::string_view key, const index_set& indexes);
} orders[] = {
    {&index_set::calls, disp_calls, search_call},
    {&index_set::multis, disp_multis, search_multi},
    {&index_set::locators, disp_locs, search_loc},
};

} // namespace

const station_index& key_list::index() const
{
    return indexes_.*orders[sel_type].index;
}

std::optional<index_entry> key_list::selected() const
{
    return index().empty() ? std::nullopt : std::optional(index()[select]);
}

void key_list::move(key pressed)
{
    const int last = std::max(count() - 1, 0);
    // One row less than the window, so a page step keeps one entry in view.
    const int page = rows() - 1;
    if (pressed == key::home) {
        select = 0;
    } else if (pressed == key::up) {
        select = std::max(select - 1, 0);
    } else if (pressed == key::down) {
        select = std::min(select + 1, last);
    } else if (pressed == key::page_up) {
        // The new selection goes to the top row.
        first = select = std::max(select - page, 0);
    } else if (pressed == key::end || (pressed == key::page_down && select < last)) {
        select = pressed == key::end ? last : std::min(select + page, last);
        first = std::max(select - page, 0);
    }
    // Scrolls just far enough to show the bar. With 23 rows, first at 8 and Down from 30 to 31,
    // the lower bound 31 - 22 makes first 9.
    first = std::clamp(first, select - page, select);
}

void key_list::next_order()
{
    // The third step returns to the starting order, so the loop ends even if every index is empty.
    for (std::size_t tried = 0; tried < std::size(orders); ++tried) {
        sel_type = (sel_type + 1) % std::size(orders);
        if (!index().empty())
            break;
    }
    first = select = 0;
}

bool key_list::jump_to(std::string_view wanted)
{
    const auto found = orders[sel_type].search(wanted, indexes_);
    if (!found)
        return false;
    select = static_cast<int>(*found);
    // With 23 rows and 100 entries, a match at 50 puts first at 38. One at 95 gives 79 instead of
    // 83, which leaves 21 rows filled; one at 5 gives 0.
    first = std::max(std::min(select - rows_above_a_match, count() - rows_kept_filled()), 0);
    return true;
}

void key_list::close_gap()
{
    // After the last entry was deleted the bar moves up to the new last one, or to 0 in an empty
    // list.
    select = std::max(std::min(select, count() - 1), 0);
    if (count() >= rows_kept_filled() && count() - rows_kept_filled() < first)
        --first;
    first = std::min(first, select);
}

void key_list::paint() const
{
    // Maps the entry to a row: with 23 rows, entry 50 of 100 gives 1 + 11 = 12. An empty index
    // must not reach the division.
    const int mark = 1 + (index().empty() ? 0 : select * rows() / count());
    dfill({0, 1, 0, rows()}, box::shade, menucol);
    dfill({0, mark, 0, mark}, box::full_block, menucol);
    dfill({14, 1, 14, rows()}, box::vertical, menucol);

    orders[sel_type].disp(indexes_, first);
    const int bar = select - first + 1;
    dcolor({1, bar, 13, bar}, menuinvcol);
}

} // namespace stationdb
