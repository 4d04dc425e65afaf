/*
 * Shows the log hour by hour as one of five full-screen charts, drawn as bars or as a curve. The
 * values of all five are worked out once, before the first picture, and only read after that.
 * Painting and key handling meet in two local variables of do_time_stat(), the chosen chart and
 * the bar switch: a key changes them, and the next painting reads them. Bars, curve and value
 * scale take their heights from the same value_scale, so a point always agrees with the marks at
 * the left.
 */
#include "core/tallies.h"
#include "core/text.h"
#include "maps/chart_parts.h"
#include "maps/charts.h"
#include "maps/drawing.h"
#include "maps/graph_mode.h"
#include "services/egavga.h"

namespace maps {

using namespace services;
using core::hours_per_day;
using core::tally;

namespace {

/// From the contest's first hour on.
using hourly_values = std::array<amount, hours_per_day>;

struct hourly_chart {
    std::string_view title;
    std::string_view caption;
    // Handed to value_scale::step(), which returns the distance between two marks.
    amount first_step;
    hourly_values values;
    /// The header's total, for a chart of running sums.
    std::optional<amount> total;

    /// Even a header that counts too little keeps the bars in the frame.
    value_scale scale() const
    {
        return {std::max(std::ranges::max(values), total.value_or(0)), day_chart_base() - chart_top};
    }
};

std::array<hourly_chart, 5> hourly_charts(const core::band_log& log)
{
    auto hours = core::tally_by_hour(log.qsos);
    // The turn has to come before the summing, or the running sums would begin at midnight instead
    // of the contest's start. If the first hour were 14, slot 0 would hold 14 UTC and slot 23
    // would hold 13 UTC.
    std::rotate(hours.begin(), hours.begin() + core::first_contest_hour, hours.end());
    // A copy, since the first three charts still need the single hours. Hours of 3, 0 and 2 QSOs
    // become sums of 3, 3 and 5.
    auto sums = hours;
    for (std::size_t hour = 1; hour < sums.size(); ++hour)
        sums[hour] += sums[hour - 1];

    // Only the last two have a total, and so a percent scale. The first entry is the one shown at
    // the start.
    return {{
        {"Points in dependency of the time", "points", 100, amounts(hours, &tally::points)},
        {"QSOs in dependency of the time", "QSOs", 5, amounts(hours, &tally::qsos)},
        {"Average points per QSO in dependency of the time", "points", 20, amounts(hours, &tally::average)},
        {"Cumulative points in dependency of the time", "points", 1000, amounts(sums, &tally::points),
         log.h.points},
        {"Cumulative QSOs in dependency of the time", "QSOs", 5, amounts(sums, &tally::qsos), log.h.qso_cnt},
    }};
}

int slot_width()
{
    // Whole pixels only: 590 pixels for 24 hours give slots of 24, and 14 pixels stay free at the
    // right.
    return (chart_right() - chart_left) / hours_per_day;
}

void draw_value_scale(canvas& picture, const hourly_chart& chart)
{
    const auto scale = chart.scale();
    const auto mark = [&](amount value) {
        const int y = scale.y_of(value, day_chart_base());
        draw_left_tick(picture, y);
        print_centred(picture, 21, y - 3, val_calc(value));
        return y;
    };

    picture.setcolor(bordercol);
    const amount step = scale.step(chart.first_step);
    int highest = day_chart_base();
    // The top is left out here, because it need not be a multiple of the step. With a step of 100
    // and a top of 250 the marks are 100 and 200, and 250 is added below.
    for (amount value = step; value < scale.top(); value += step) {
        highest = mark(value);
        draw_grid_line(picture, highest);
    }
    // Rows count downwards, so this asks whether the last mark is more than 5 pixels below the
    // top; nearer, the two numbers would run into each other. Without any mark, highest is still
    // the base and the top gets its number.
    if (highest > chart_top + 5)
        mark(scale.top());
    picture.outtextxy(3, 5, chart.caption);
}

/// Inside the bar if there is room, else above it.
void print_bar_value(canvas& picture, int x, amount value, double height)
{
    const auto text = core::format("%ld", static_cast<long>(value));
    const int length = canvas::textwidth(text);
    // The distance of the text's lower end from the bottom of the screen. A text 24 pixels long
    // fits a bar of 60, since 45 >= 24, and stands at 45; for a bar of 30 it moves up to 80.
    const int foot = height - 15 >= length ? 45 : static_cast<int>(height + 50);
    picture.settextstyle(text_direction::vertical);
    picture.settextjustify(horizontal::center, vertical::top);
    picture.outtextxy(x, ymax - foot - length, text);
    picture.settextstyle(text_direction::horizontal);
    picture.settextjustify(horizontal::left, vertical::top);
}

void draw_bars(canvas& picture, const hourly_chart& chart)
{
    const auto scale = chart.scale();
    const int width = slot_width();
    const int base = day_chart_base();
    picture.setcolor(maptextcol);
    picture.setfillstyle(fill_style::solid, mapcol);
    int x = chart_left;
    for (const amount value : chart.values) {
        // In a slot of 24 the front is 15 wide and the depth is 3, which reaches into the next
        // slot's gap of 9 without touching its bar. An empty hour gets a flat bar and no number.
        picture.bar3d(x + 9, scale.y_of(value, base), x + width, base, (width - 10) / 4, true);
        if (value != 0)
            print_bar_value(picture, x + 9 + (width - 9) / 2, value, scale.length(value));
        x += width;
    }
}

void draw_lines(canvas& picture, const hourly_chart& chart)
{
    const auto scale = chart.scale();
    const int width = slot_width();
    const auto y_of = [&](int hour) { return scale.y_of(chart.values[hour], day_chart_base()); };
    picture.setlinestyle(line_style::solid, line_width::thick);
    // Each pass draws the line to this hour and then the dot of the hour before, so a dot lies
    // over both lines that meet in it. The extra last pass draws only the final dot; a line there
    // would read behind the end of the values.
    for (int hour = 1; hour <= hours_per_day; ++hour) {
        const int x = chart_left + 4 + hour * width;
        const point previous{x - width / 2, y_of(hour - 1)};
        if (hour < hours_per_day) {
            picture.setcolor(mapcol);
            picture.line(previous.x, previous.y, x + width / 2, y_of(hour));
        }
        draw_dot(picture, previous, curve_dot_radius, maptextcol);
    }
}

void print_legends(canvas& picture)
{
    const int width = slot_width();
    picture.setcolor(maptextcol);
    // One label more than there are slots, so that the end of the last hour is labelled too.
    for (int hour = 0; hour <= hours_per_day; ++hour)
        picture.outtextxy(hour * width + 60 - width / 2, ymax - 35, hour_label(hour));
    print_ending_at(picture, 42, ymax - 34, "UTC");
    print_title(picture, ymax - 20,
                core::format("%c %c: change statistics - F1: bars/lines - P: print - CR,ESC,Space: quit",
                             up_arrow, down_arrow));
    print_footer(picture, 10, ymax - 8);
}

void paint_chart(canvas& picture, const hourly_chart& chart, bool do_bars)
{
    // The grid lines come before the bars or the curve, which are thus painted over them.
    draw_frame(picture, day_chart_base(), chart.title);
    draw_value_scale(picture, chart);
    if (chart.total)
        draw_percent_scale(picture);
    do_bars ? draw_bars(picture, chart) : draw_lines(picture, chart);
    print_legends(picture);
}

} // namespace

void do_time_stat(const core::band_log& log, const dialogs::screen_settings& settings)
{
    if (!has_graphics() || log.h.valid_qsos() <= 0)
        return;
    const auto charts = hourly_charts(log);
    std::size_t chosen = 0;
    // F1 switches this copy only; the settings stay as they are, and the next call starts from
    // them again.
    bool do_bars = settings.do_bar_stat;
    browse_pictures(
        settings, [&](canvas& picture) { paint_chart(picture, charts[chosen], do_bars); },
        [&](platform::key pressed) {
            if (pressed != platform::key::f1)
                return step_through(chosen, charts.size(), pressed);
            do_bars = !do_bars;
            return true;
        });
}

} // namespace maps
