/*
 * Shows a station's band flags as a grid of boxes, three to a row, and lets the operator change
 * them. Flags may be stored shorter than the grid, so they are first brought to full length, and a
 * change is written to the caller's text and repainted at once.
 */
#include "stationdb/qrv_bands.h"

#include "core/text.h"
#include "services/egavga.h"
#include "services/menu.h"

namespace stationdb {

using namespace services;
using platform::key;

namespace {

constexpr int boxes = band.size() - 1;
constexpr int boxes_per_row = 3;
constexpr char active = 'X';
constexpr char inactive = 'N';

int mark_column(int number)
{
    // Box 7 has its mark in column 31 + 15 * 1 = 46 and, by box_row(), in row 11 + 2 = 13.
    return 31 + 15 * (number % boxes_per_row);
}

int box_row(int number)
{
    return 11 + number / boxes_per_row;
}

std::string every_flag(std::string_view flags)
{
    std::string all(flags);
    // Missing flags count as inactive, so every box number is a valid index.
    all.resize(boxes, inactive);
    return all;
}

void turn_over(core::fixed_text<16>& flags, int number)
{
    auto all = every_flag(flags);
    // A character other than 'X' shows as unmarked, so it turns into 'X'.
    all[number] = all[number] == active ? inactive : active;
    flags = all;
    show_qrv_boxes(flags);
}

} // namespace

void show_qrv_boxes(std::string_view flags)
{
    const auto all = every_flag(flags);
    // Text starts one column before the mark, at the bracket, so that the cursor stands on the
    // mark itself.
    for (int number = 0; number < boxes; ++number)
        dprintf(mark_column(number) - 1, box_row(number), menucol, "[%c] %7s",
                all[number] == active ? active : ' ', band[number]);
}

edit_result do_qrv_on(core::fixed_text<16>& flags)
{
    // The wrap runs after each key. Up from box 1 gives -2 and then 13, the same column in the
    // bottom row, since 15 is a multiple of 3.
    for (int number = 0;; number = (number + boxes) % boxes) {
        my_gotoxy(mark_column(number), box_row(number));
        switch (platform::read_key()) {
        case key::up: number -= boxes_per_row; break;
        case key::down: number += boxes_per_row; break;
        case key::left: --number; break;
        case key::right: ++number; break;
        case key::space: turn_over(flags, number); break;
        case key::tab: return edit_result::tab;
        case key::shift_tab: return edit_result::shift_tab;
        case key::enter: return edit_result::enter;
        // Flags already turned over stay so after Esc; undoing them is up to the caller.
        case key::esc: return edit_result::esc;
        default: break;
        }
    }
}

std::size_t select_def_band(std::size_t def_band)
{
    std::vector<std::string> labels;
    labels.reserve(band.size());
    for (const char* name : band)
        labels.push_back(core::format("%7s", name));
    bar_menu menu({60, 3, 70, 20}, labels, {.normal = menuinvcol, .bar = menucol});
    menu.select(def_band);
    return menu.choose().value_or(def_band);
}

} // namespace stationdb
