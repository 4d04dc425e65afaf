/*
 * Adds a contest to the prediction base and draws the base as a chart. Adding is split in two:
 * add_in_turn does the work on the file and returns an outcome, and add_stn_data turns that into a
 * box once the turn is over. The chart is built from curve_point, which gives the place of a share
 * on the screen, so lines, dots and dotted hour marks meet.
 */
#include "maps/prediction_screens.h"

#include "core/text.h"
#include "maps/chart_parts.h"
#include "maps/drawing.h"
#include "maps/graph_mode.h"
#include "maps/prediction_base.h"
#include "platform/files.h"
#include "services/boxes.h"
#include "services/egavga.h"

namespace maps {

using namespace services;
using core::half_hour_slots;

namespace {

/// Says why there is no base to be had, if there is a file.
void report(base_result result)
{
    // Silent for ok and missing, which the callers handle themselves.
    if (result == base_result::unreadable)
        read_error_box(prediction_base_path());
    if (result == base_result::damaged)
        damaged_file_box(prediction_base_path());
}

// What became of the attempt, kept as a value so that the box can wait until the file is free for
// others.
enum class addition { added, in_use, unreadable, damaged, not_written };

/// Another RESOLVA may add its contest at the same time: each takes its turn from reading the base to
/// writing it, and no box is shown meanwhile.
addition add_in_turn(const core::band_log& log)
{
    // Held in a local until the function returns, so it covers the reading, the averaging and the
    // writing. Without it, two programs could read the same base and one contest would be lost.
    const auto turn = platform::file_turn::take(prediction_base_path());
    if (!turn.is_taken())
        return turn.outcome() == platform::file_turn::result::in_use ? addition::in_use
                                                                     : addition::not_written;
    // A missing file is no failure here: the base comes back empty with a count of 0, and the
    // first contest creates the file.
    auto [result, base] = load_prediction_base();
    if (result == base_result::unreadable)
        return addition::unreadable;
    if (result == base_result::damaged)
        return addition::damaged;
    base.add(log);
    return write_prediction_base(base) ? addition::added : addition::not_written;
}

// The two curves use the same pair of colours the other way round, which tells them apart.
struct curve_colors {
    int line;
    int dots;
};

curve_colors point_colors()
{
    return {mapcol, maptextcol};
}

curve_colors qso_colors()
{
    return {maptextcol, mapcol};
}

int slot_width()
{
    // Cut to whole pixels. Curves, legend and hour labels share this step, so they stay in line
    // with each other.
    return (chart_right() - chart_left) / (half_hour_slots - 1);
}

/// Where the curve stands when so many half hours are gone.
point curve_point(const share_curve& curve, int slots_gone)
{
    // Slot n of the curve holds the share at its end, so after 3 half hours curve[2] counts, and
    // at the start the curve stands at 0. slots_gone may run from 0 to half_hour_slots.
    const value_scale scale(full_share, day_chart_base() - chart_top);
    return {chart_left + slots_gone * slot_width(),
            scale.y_of(slots_gone == 0 ? 0 : curve[slots_gone - 1], day_chart_base())};
}

void draw_thick_line(canvas& picture, point from, point to, int colour)
{
    picture.setlinestyle(line_style::solid, line_width::thick);
    picture.setcolor(colour);
    picture.line(from.x, from.y, to.x, to.y);
}

void draw_legend(canvas& picture, int y, curve_colors colors, std::string_view text)
{
    const int width = slot_width();
    draw_thick_line(picture, {70, y}, {70 + 2 * width, y}, colors.line);
    picture.setcolor(colors.dots);
    picture.setfillstyle(fill_style::solid, color::black);
    // At the start, middle and end of a sample two half hours long.
    for (int dot = 0; dot < 3; ++dot)
        picture.pieslice(70 + dot * width, y, 0, 360, curve_dot_radius);
    picture.setcolor(maptextcol);
    picture.outtextxy(78 + 2 * width, y - 2, text);
}

void draw_segment(canvas& picture, const share_curve& curve, int slot, curve_colors colors)
{
    const auto start = curve_point(curve, slot);
    draw_thick_line(picture, start, curve_point(curve, slot + 1), colors.line);
    // After the line, which would otherwise run across the dot.
    draw_dot(picture, start, curve_dot_radius, colors.dots);
}

void draw_curves(canvas& picture, const prediction_base& base)
{
    for (int slot = 0; slot < half_hour_slots; ++slot) {
        // Even slots are full hours; the start needs no mark. The mark is drawn before the
        // segments of its slot, so their dots lie over it.
        if (slot != 0 && slot % 2 == 0) {
            const auto [x, y] = curve_point(base.point_data, slot);
            picture.setcolor(mapcol);
            // The smaller y is the higher curve, so one dotted line reaches down through both.
            draw_dotted_line(picture, {x, std::min(y, curve_point(base.qso_data, slot).y)},
                             {x, day_chart_base() - 1});
        }
        draw_segment(picture, base.point_data, slot, point_colors());
        draw_segment(picture, base.qso_data, slot, qso_colors());
    }
    // A segment draws the dot at its start, so the last point has none until here.
    draw_dot(picture, curve_point(base.point_data, half_hour_slots), curve_dot_radius, maptextcol);
}

void paint_chart(canvas& picture, const prediction_base& base)
{
    draw_frame(picture, day_chart_base(),
               base.pred_cnt == 1 ? "QSOs and points in one former contest"
                                  : core::format("QSOs and points in %d former contests", base.pred_cnt));
    draw_percent_scale(picture);
    draw_legend(picture, 35, point_colors(), "= Points");
    draw_legend(picture, 55, qso_colors(), "= QSOs");
    draw_curves(picture, base);

    picture.setcolor(maptextcol);
    // Runs to the closing hour as well, one label more than there are hours, at two half hours
    // apiece.
    for (int hour = 0; hour <= core::hours_per_day; ++hour)
        print_centred(picture, chart_left + 2 * hour * slot_width(), ymax - 35, hour_label(hour));
    print_ending_at(picture, 32, ymax - 34, "UTC");
    print_footer(picture, 10, ymax - 8);
}

} // namespace

void add_stn_data(const core::band_log& log)
{
    // Both totals are divisors in the averaging, so a zero has to be stopped before the base is
    // touched.
    if (log.h.qso_cnt == 0 || log.h.points == 0) {
        ok_box("Error", "A contest without points cannot be added!");
        return;
    }
    switch (add_in_turn(log)) {
    case addition::added: ok_box("Hint", "The contest has been added to the base of prediction!"); return;
    case addition::in_use: in_use_box(prediction_base_path()); return;
    case addition::unreadable: report(base_result::unreadable); return;
    case addition::damaged: report(base_result::damaged); return;
    // Also the answer when the turn could not be taken for a reason other than use by another
    // program.
    case addition::not_written: write_error_box(prediction_base_path()); return;
    }
}

void disp_stn_data()
{
    // Comes before the loading, so that without graphics no error box appears either.
    if (!has_graphics())
        return;
    const auto loaded = load_prediction_base();
    if (loaded.result == base_result::ok)
        show_picture([&](canvas& picture) { paint_chart(picture, loaded.base); });
    else if (loaded.result == base_result::missing)
        ok_box("Error", "There were no contest-infos gathered up to now!");
    else
        report(loaded.result);
}

} // namespace maps
