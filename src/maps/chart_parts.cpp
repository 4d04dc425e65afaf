/*
 * Draws the parts that charts share, from the frame and title to scales and footer. The right and
 * lower edges are worked out from xmax and ymax, so frame, grid lines and scales meet on any
 * screen size. Colour is canvas state that carries over between calls: ticks, grid lines and the
 * frame's lines take whatever was set last.
 */
#include "maps/chart_parts.h"

#include "core/contest_day.h"
#include "core/text.h"
#include "maps/drawing.h"
#include "services/egavga.h"

namespace maps {

using namespace services;
using platform::key;

int chart_right()
{
    return xmax - 30;
}

int day_chart_base()
{
    return ymax - 40;
}

// The hundreds are cut, not rounded: 12000 gives 12k, 12345 leaves 345 / 100 = 3 and gives 12k3,
// and 12050 gives 12k0.
std::string val_calc(amount value)
{
    const auto number = static_cast<long>(value);
    if (number < 10000)
        return core::format("%ld", number);
    const auto thousands = core::format("%ldk", number / 1000);
    return number % 1000 == 0 ? thousands : thousands + core::format("%ld", number % 1000 / 100);
}

void print_title(canvas& picture, int y, std::string_view title)
{
    picture.setcolor(maptextcol);
    picture.outtextxy((xmax - canvas::textwidth(title)) / 2, y, title);
}

void draw_frame(canvas& picture, int base, std::string_view title)
{
    print_title(picture, 2, title);
    picture.setlinestyle(line_style::solid);
    picture.line(chart_left, base, chart_right(), base);
    for (const int x : {chart_left, chart_right()})
        picture.line(x, chart_top, x, base);
}

void draw_dotted_line(canvas& picture, point from, point to)
{
    picture.setlinestyle(line_style::dotted);
    picture.line(from.x, from.y, to.x, to.y);
    picture.setlinestyle(line_style::solid);
}

void draw_grid_line(canvas& picture, int y)
{
    draw_dotted_line(picture, {chart_left + 1, y}, {chart_right() - 1, y});
}

void draw_left_tick(const canvas& picture, int y)
{
    picture.line(chart_left - 8, y, chart_left - 1, y);
}

void draw_percent_scale(canvas& picture)
{
    const int base = day_chart_base();
    picture.setcolor(mapcol);
    for (int percent = 10; percent <= 100; percent += 10) {
        // Multiplying before dividing keeps the integer division from cutting the fraction to 0.
        // At 100 percent y is chart_top.
        const int y = base - (base - chart_top) * percent / 100;
        draw_grid_line(picture, y);
        print_ending_at(picture, xmax, y - 3, core::format("%2d", percent));
    }
    print_ending_at(picture, xmax - 3, 5, "Percent");
}

std::string hour_label(int hours_gone)
{
    return core::format("%02d", core::contest_hour(hours_gone));
}

void print_footer(canvas& picture, int margin, int y)
{
    picture.setcolor(maptextcol);
    picture.outtextxy(margin, y, "any key...");
    picture.outtextxy(xmax / 2 + margin, y, "TARVOLIN - the VHF contest suite");
}

bool step_through(std::size_t& chosen, std::size_t count, key pressed)
{
    if (pressed != key::up && pressed != key::down)
        return false;
    // Adding count - 1 steps back without taking the unsigned index below 0: with 3 charts, Down
    // on 0 gives (0 + 2) % 3 = 2. The count must not be 0.
    chosen = (chosen + (pressed == key::up ? 1 : count - 1)) % count;
    return true;
}

} // namespace maps
