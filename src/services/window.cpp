/*
 * Draws windows and buttons straight onto the text screen. A window's shadow recolours the cells
 * beneath it and keeps their characters, while a button's shadow is drawn with half blocks.
 */
#include "services/window.h"

namespace services {
namespace {

attribute darkened(attribute attr)
{
    // Bright colours turn into their dark versions and dark ones into black: 0x9E becomes 0x16,
    // and 0x17 becomes 0.
    const int background = (attr & 0x80) != 0 ? attr & 0x70 : 0;
    const int foreground = (attr & 0x08) != 0 ? attr & 0x07 : 0;
    return static_cast<attribute>(background | foreground);
}

void darken(rect area)
{
    auto& memory = platform::video();
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x)
            if (memory.contains(x, y))
                memory.at(x, y).attribute = darkened(memory.at(x, y).attribute);
}

} // namespace

saved_screen make_win(rect area, attribute col)
{
    const auto [x1, y1, x2, y2] = area;
    // Saved before anything is drawn, and with room for the shadow.
    auto covered = dsave({x1, y1, x2 + 2, y2 + 1});
    dfill(area, ' ', col);
    dframe(area, col);
    darken({x2 + 1, y1 + 1, x2 + 2, y2});
    // The strips must not overlap, or the corner would be darkened twice.
    darken({x1 + 2, y2 + 1, x2 + 2, y2 + 1});
    return covered;
}

void paint_but(int x, int y, std::string_view text, attribute col, attribute backcol)
{
    const auto length = static_cast<int>(text.size());
    // The offset of the last column. Short texts get nine or ten cells, whichever centres them
    // evenly: three letters have three blanks on either side.
    const int width = length < 8 ? 9 - length % 2 : length + 1;
    dfill({x, y, x + width, y}, ' ', col);
    dprint(x + 1 + (width - length) / 2, y, col, text);

    const auto shadow = on_background(color::black, backcol);
    dfill({x + 1, y + 1, x + width + 1, y + 1}, box::upper_half, shadow);
    dfill({x + width + 1, y, x + width + 1, y}, box::lower_half, shadow);
}

void button::paint(bool focused) const
{
    paint_but(x, y, text, focused ? activebuttoncol : passivebuttoncol, menucol);
}

} // namespace services
