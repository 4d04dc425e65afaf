/*
 * Draws two bars for each distance class, points on the left and QSOs on the right, against two
 * separate scales. paint_chart() tallies the log, draws the frame, then both scales, and last the
 * bars with the bounds of their classes below. Bars, scales and frame all stand on chart_base(),
 * and a scale's marks fit its bars because both use the same value_scale.
 */
#include "core/text.h"
#include "maps/chart_parts.h"
#include "maps/charts.h"
#include "maps/graph_mode.h"
#include "services/egavga.h"

namespace maps {

using namespace services;
using core::distance_classes;

namespace {

int chart_base()
{
    return ymax - 30;
}

/// Marks the multiples of the step, each with a grid line, and the top. In a big log the step grows, so that
/// the numbers stay apart.
void draw_scale(canvas& picture, const value_scale& scale, amount first_step,
                const std::function<void(int y, long value)>& mark)
{
    constexpr int text_height = 8;
    const int most_steps = scale.pixels() / text_height;
    // Marks stay at least a text height apart. With 409 pixels there is room for 51 steps, so a
    // first step of 5 serves up to a top of 255; a top of 300 gives 299 / 255 + 1 = 2 and thus
    // steps of 10. The scale needs at least 8 pixels, or the divisor is 0.
    const amount step = first_step * ((scale.top() - 1) / (most_steps * first_step) + 1);
    for (amount value = 0; value <= scale.top(); value += step) {
        const int y = scale.y_of(value, chart_base());
        mark(y, value);
        if (value != 0)
            draw_grid_line(picture, y);
    }
    // The top seldom is a multiple of the step, so it gets its own mark, without a grid line.
    mark(scale.y_of(scale.top(), chart_base()), scale.top());
}

void draw_qso_scale(canvas& picture, const value_scale& scale)
{
    picture.setcolor(bordercol);
    draw_scale(picture, scale, 5, [&](int y, long value) {
        picture.line(chart_right() + 1, y, chart_right() + 8, y);
        const auto text = core::format("%2ld", value);
        // Numbers start in one column, but one wider than 21 pixels moves left to end at the
        // screen's edge.
        picture.outtextxy(std::min(xmax - 20, xmax + 1 - canvas::textwidth(text)), y - 3, text);
    });
    picture.outtextxy(xmax - 27, 5, "QSOs");
}

void draw_point_scale(canvas& picture, const value_scale& scale)
{
    picture.setcolor(mapcol);
    draw_scale(picture, scale, scale.top() >= 15000 ? 1000 : 500, [&](int y, long value) {
        draw_left_tick(picture, y);
        picture.outtextxy(1, y - 3, core::format("%5ld", value));
    });
    picture.outtextxy(1, 5, "pts.");
}

void draw_bar(canvas& picture, int left, int right, double height, int colour)
{
    picture.setfillstyle(fill_style::solid, colour);
    picture.bar(left, chart_base() - static_cast<int>(height), right, chart_base());
}

void print_bounds(const canvas& picture, int middle, int index)
{
    // The last class has no upper bound, so it shows its lower one and a dash.
    const bool is_open_ended = index == distance_classes - 1;
    const int x = is_open_ended ? middle + 3 : middle;
    picture.outtextxy(x, ymax - 25, core::format("%d", index * core::distance_class_km));
    picture.outtextxy(x, ymax - 17, "-");
    if (!is_open_ended)
        picture.outtextxy(x, ymax - 10, core::format("%d", (index + 1) * core::distance_class_km));
}

void paint_chart(canvas& picture, const core::band_log& log)
{
    const auto classes = core::tally_by_distance(log.qsos);
    // The longest points bar reaches chart_top, and the longest QSO bar ends 20 pixels below that.
    const value_scale qsos(std::ranges::max(amounts(classes, &core::tally::qsos)), ymax - 70);
    const value_scale points(std::ranges::max(amounts(classes, &core::tally::points)), ymax - 50);
    draw_frame(picture, chart_base(), "QSOs and points by covered distances");
    // Without a counted QSO the empty frame is the whole picture.
    if (qsos.top() == 0)
        return;
    draw_qso_scale(picture, qsos);
    draw_point_scale(picture, points);

    const int width = (chart_right() - chart_left) / distance_classes;
    // This must follow the title and the scales, which place their texts as left-justified.
    picture.settextjustify(horizontal::center, vertical::top);
    picture.setcolor(maptextcol);
    for (int index = 0; index < distance_classes; ++index) {
        const int x = chart_left + index * width;
        const int middle = x + width / 2;
        draw_bar(picture, x + 2, middle - 1, points.length(classes[index].points), mapcol);
        draw_bar(picture, middle + 1, x + width - 2, qsos.length(classes[index].qsos), bordercol);
        picture.line(x, chart_base(), x, ymax - 15);
        print_bounds(picture, middle, index);
    }
}

} // namespace

void do_distances(const core::band_log& log, const dialogs::screen_settings& settings)
{
    show_printable_picture(settings, [&](canvas& picture) { paint_chart(picture, log); });
}

} // namespace maps
