/*
 * Shows points, QSOs and their average by bearing as a filled polygon around the middle of the
 * screen, north up. The three charts are tallied once, before the graphics come on, and browsing
 * then only changes the index of the one that is painted. A key that step_through() accepts makes
 * browse_pictures() clear the screen and paint again.
 */
#include "core/text.h"
#include "maps/chart_parts.h"
#include "maps/charts.h"
#include "maps/graph_mode.h"
#include "services/egavga.h"

#include <cmath>
#include <numbers>

namespace maps {

using namespace services;
using core::direction_sectors;
using core::tally;

namespace {

struct polar_chart {
    std::string_view title;
    const char* unit;
    // The least distance between two circles, in the chart's own unit; value_scale::step() takes
    // multiples of it.
    amount first_step;
    std::array<amount, direction_sectors> values;
};

std::array<polar_chart, 3> polar_charts(const core::band_log& log)
{
    const auto sectors = core::tally_by_direction(log.qsos);
    return {{
        {"Points in dependency of the direction", "points", 100, amounts(sectors, &tally::points)},
        {"QSOs in dependency of the direction", "QSOs", 2, amounts(sectors, &tally::qsos)},
        {"Average points per QSO in dependency of the direction", "points/QSO", 10,
         amounts(sectors, &tally::average)},
    }};
}

// One corner for each sector, joined in order of bearing. Sine goes to x and cosine is taken from
// y, which grows downwards, so 0 degrees points up and 90 degrees to the right. A sector without a
// value puts its corner on the centre.
void draw_lobes(canvas& picture, point centre, const polar_chart& chart, const value_scale& scale)
{
    std::array<point, direction_sectors> corners{};
    for (int sector = 0; sector < direction_sectors; ++sector) {
        const double angle = static_cast<float>(sector * core::sector_degrees / 180.0 * std::numbers::pi);
        const double radius = scale.length(chart.values[sector]);
        corners[sector] = {centre.x + static_cast<int>(std::sin(angle) * radius),
                           centre.y - static_cast<int>(std::cos(angle) * radius)};
    }
    picture.setcolor(bordercol);
    picture.setfillstyle(fill_style::solid, bordercol);
    picture.fillpoly(corners);
}

void paint_chart(canvas& picture, const polar_chart& chart)
{
    const point centre{xmax / 2, ymax / 2};
    const value_scale scale(std::ranges::max(chart.values), (ymax - 20) / 2);
    // The lobes come first, since their filling would cover the axes and circles.
    draw_lobes(picture, centre, chart, scale);

    picture.setcolor(mapcol);
    picture.line(10, centre.y, xmax - 10, centre.y);
    picture.line(centre.x, 20, centre.x, ymax - 20);
    // With a top of 1234 and a first step of 100 this is 100 * (1234 / 1100 + 1) = 200, which
    // gives six circles, from 200 to 1200.
    const amount step = scale.step(chart.first_step);
    for (amount value = step; value < scale.top(); value += step)
        picture.circle(centre.x, centre.y, static_cast<int>(scale.length(value)));

    print_title(picture, 5, chart.title);
    picture.outtextxy(20, ymax - 22, core::format("1 circle = %d %s", static_cast<int>(step), chart.unit));
    picture.outtextxy(centre.x + 20, ymax - 22,
                      core::format("%c %c = Points/QSOs/Average", up_arrow, down_arrow));
    print_footer(picture, 20, ymax - 10);
}

} // namespace

void do_dir_stat(const core::band_log& log, const dialogs::screen_settings& settings)
{
    if (log.h.valid_qsos() <= 0)
        return;
    const auto charts = polar_charts(log);
    std::size_t chosen = 0;
    browse_pictures(
        settings, [&](canvas& picture) { paint_chart(picture, charts[chosen]); },
        [&](platform::key pressed) { return step_through(chosen, charts.size(), pressed); });
}

} // namespace maps
