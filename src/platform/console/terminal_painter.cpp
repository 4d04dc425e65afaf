/*
 * Compares each picture with a copy of the last one and gives out bytes for the cells that differ,
 * or for all that fit when the screen's content is unknown. It also tracks the cursor's place and
 * the attribute in force, to leave out codes that would change nothing. This holds only if the
 * caller sends every returned text, whole and in order.
 */
#include "platform/console/terminal_painter.h"

#include "platform/console/terminal_colors.h"
#include "platform/encoding.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

/// A cursor of this many scan lines or more is a block.
constexpr int block_height = 4;

} // namespace

void terminal_painter::start_afresh(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    is_known_ = false;
}

std::string terminal_painter::paint(const video_memory& memory)
{
    // The meaning of bit 7 hangs on blink, so a change of it outdates both the cells on the screen
    // and the kept attribute codes.
    const bool whole = !is_known_ || memory.columns != shown_.columns || memory.rows != shown_.rows ||
                       memory.blink != shown_.blink;
    if (whole) {
        output_ = codes_.plain + codes_.clear;
        shown_ = memory;
        is_known_ = true;
        place_.reset();
        attribute_.reset();
        cursor_code_.clear();
        attribute_codes_ = {};
    }
    for (int y = 0; y < std::min(memory.rows, rows_); ++y)
        paint_row(memory, y, whole);
    paint_cursor(memory);
    shown_.cells = memory.cells;
    shown_.cursor = memory.cursor;
    return std::exchange(output_, {});
}

std::string terminal_painter::repaint()
{
    return paint(video_memory(shown_));
}

void terminal_painter::paint_row(const video_memory& memory, int y, bool whole)
{
    // On an 80x24 terminal that would scroll, row 23 ends after 79 cells. With 100 columns all 80
    // fit.
    const int usable = codes_.last_cell_scrolls && y == rows_ - 1 ? columns_ - 1 : columns_;
    const int width = std::min(memory.columns, usable);
    if (!whole && std::memcmp(&memory.at(0, y), &shown_.at(0, y), width * sizeof(cell)) == 0)
        return;
    for (int x = 0; x < width; ++x) {
        if (whole || memory.at(x, y) != shown_.at(x, y)) {
            move_to(x, y);
            put(memory.at(x, y));
        }
    }
}

void terminal_painter::paint_cursor(const video_memory& memory)
{
    const auto& cursor = memory.cursor;
    const int height = cursor.last_line - cursor.first_line + 1;
    const bool is_visible =
        memory.contains(cursor.x, cursor.y) && cursor.x < columns_ && cursor.y < rows_ && height > 0;
    if (is_visible)
        move_to(cursor.x, cursor.y);

    const auto& shape = height >= block_height ? codes_.block_cursor : codes_.underline_cursor;
    if (const auto& wanted = is_visible ? shape : codes_.no_cursor; wanted != cursor_code_) {
        cursor_code_ = wanted;
        output_ += wanted;
    }
}

void terminal_painter::move_to(int x, int y)
{
    if (place_ != std::pair(x, y))
        output_ += codes_.move_to(x, y);
    place_ = {x, y};
}

void terminal_painter::put(cell shown)
{
    if (attribute_ != shown.attribute) {
        auto& code = attribute_codes_[shown.attribute];
        if (code.empty())
            code = attribute_code(codes_, shown.attribute, shown_.blink);
        output_ += code;
        attribute_ = shown.attribute;
    }
    output_ += utf8(std::string(1, static_cast<char>(shown.character)));
    // After column 79 of 80 this is 80, where no cell lies, so the next row gets a move of its own
    // and nothing depends on how the terminal wraps.
    ++place_->first;
}

} // namespace platform
