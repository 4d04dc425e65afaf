/*
 * Draws on the cells of the text screen, and saves, moves and restores parts of it. dstart()
 * settles the size and sets `lastrow` and `lastline`, from which whole rows and the whole screen
 * are measured, so it comes before drawing that relies on them. Fills and recolouring visit
 * clipped areas cell by cell. A saved block holds its cells row by row, and drestore() writes them
 * back in that order.
 */
#include "services/dvideo.h"

#include "core/text.h"
#include "platform/pc.h"

#include <algorithm>

namespace services {
namespace {

using platform::cell;
using platform::video;

constexpr int monochrome_mode = 7;
constexpr int standard_rows = 25;

// An area wholly off the screen comes out with x2 < x1 or y2 < y1, so loops over it do nothing and
// dcalcsize() gives 0.
rect clipped(rect area)
{
    return {std::max(area.x1, 0), std::max(area.y1, 0), std::min(area.x2, video().columns - 1),
            std::min(area.y2, video().rows - 1)};
}

/// Row by row, and only those on the screen.
void for_each_cell(rect area, auto visit)
{
    auto& memory = video();
    const auto [x1, y1, x2, y2] = clipped(area);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            visit(memory.at(x, y));
}

save_block copy_of(rect area)
{
    // The block keeps the clipped area because drestore() wraps by its width; with the area as
    // requested, cells would land in the wrong columns.
    save_block block{clipped(area), {}};
    block.cells.reserve(dcalcsize(block.area));
    for_each_cell(area, [&](const cell& shown) { block.cells.push_back(shown); });
    return block;
}

} // namespace

rect whole_screen()
{
    return {0, 0, lastrow, lastline};
}

rect whole_row(int y)
{
    return {0, y, lastrow, y};
}

void dstart()
{
    const auto mode = platform::pc().monitor->mode();
    const int rows = mode.number == monochrome_mode || mode.rows == 0 ? standard_rows : mode.rows;
    platform::set_text_mode(mode.columns, rows);
    lastrow = mode.columns - 1;
    lastline = rows - 1;
}

void dend()
{
    platform::set_text_mode(lastrow + 1, lastline + 1);
    platform::release_screen();
}

void dfill(rect area, char ch, attribute attr)
{
    for_each_cell(area, [&](cell& shown) { shown = {static_cast<std::uint8_t>(ch), attr}; });
}

void dclrscr(attribute attr)
{
    dfill(whole_screen(), ' ', attr);
}

void dcolor(rect area, attribute attr)
{
    for_each_cell(area, [&](cell& shown) { shown.attribute = attr; });
}

void dframe(rect area, attribute col)
{
    const auto [x1, y1, x2, y2] = area;
    dfill({x1 + 1, y1, x2 - 1, y1}, box::upper_half, col);
    dfill({x1 + 1, y2, x2 - 1, y2}, box::lower_half, col);
    // The sides include the corners, which the two rows of half blocks leave out.
    dfill({x1, y1, x1, y2}, box::full_block, col);
    dfill({x2, y1, x2, y2}, box::full_block, col);
}

void dmove(rect area, int xn, int yn)
{
    auto block = copy_of(area);
    // The offset comes from the area as requested, not as clipped: with x1 = -2 and xn = 3 it is
    // 5, so screen column 0 lands at 5, the third column of the target.
    const int right = xn - area.x1;
    const int down = yn - area.y1;
    block.area = {block.area.x1 + right, block.area.y1 + down, block.area.x2 + right, block.area.y2 + down};
    drestore(block);
}

void dprint(int x, int y, attribute attr, std::string_view text)
{
    auto& memory = video();
    for (const char character : text) {
        if (memory.contains(x, y))
            memory.at(x, y) = {static_cast<std::uint8_t>(character), attr};
        // Characters off the screen count too: a text that starts at column -2 shows from its
        // third character.
        ++x;
    }
}

void dprintf(int x, int y, attribute attr, const char* pattern, ...)
{
    va_list values;
    va_start(values, pattern);
    dprint(x, y, attr, core::vformat(pattern, values));
    va_end(values);
}

void show_status(std::string_view hint)
{
    dfill(whole_row(lastline), ' ', titlecol);
    dprint(1, lastline, titlecol, hint);
}

std::size_t dcalcsize(rect area)
{
    // Each side is held at 0 first, as two negative ones would multiply to a positive count.
    return static_cast<std::size_t>(std::max(area.x2 - area.x1 + 1, 0)) * std::max(area.y2 - area.y1 + 1, 0);
}

saved_screen dsave(rect area)
{
    return saved_screen(copy_of(area));
}

void drestore(const save_block& block)
{
    auto& memory = video();
    int x = block.area.x1;
    int y = block.area.y1;
    for (const auto& saved : block.cells) {
        if (memory.contains(x, y))
            memory.at(x, y) = saved;
        if (++x > block.area.x2) {
            x = block.area.x1;
            ++y;
        }
    }
}

} // namespace services
