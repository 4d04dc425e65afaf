#pragma once

// The frames, scales and footers that the charts share.

#include "core/tallies.h"
#include "platform/keyboard.h"
#include "services/canvas.h"

#include <cstdint>
#include <string>

namespace maps {

/// Wide enough for any count or sum, and a step beyond it.
using amount = std::int64_t;

/// One figure of each tally.
template <std::size_t Count, class Figure>
std::array<amount, Count> amounts(const std::array<core::tally, Count>& tallies, Figure figure)
{
    std::array<amount, Count> values{};
    std::ranges::transform(tallies, values.begin(), std::mem_fn(figure));
    return values;
}

constexpr int curve_dot_radius = 2;

/// The edges of a chart's frame. Its base is a matter of the labels below it.
constexpr int chart_left = 50;
constexpr int chart_top = 20;
int chart_right();
/// The base of the charts that span the contest day.
int day_chart_base();

/// Turns values into lengths, so that `top` fills the pixels. With a top of 0 all lengths are 0.
class value_scale {
public:
    value_scale(amount top, int pixels) : top_(top), pixels_(pixels) {}

    amount top() const { return top_; }
    int pixels() const { return pixels_; }
    double length(amount value) const { return top_ > 0 ? static_cast<double>(value) * pixels_ / top_ : 0; }
    int y_of(amount value, int base) const { return static_cast<int>(base - length(value)); }

    /// The least multiple of `first_step` that fits no more than ten times into the top.
    amount step(amount first_step) const { return first_step * (top_ / (11 * first_step) + 1); }

private:
    amount top_;
    int pixels_;
};

/// A number for an axis: 9999, 12k, 12k3.
std::string val_calc(amount value);

void print_title(services::canvas& picture, int y, std::string_view title);
/// The base line and both sides, with the title above.
void draw_frame(services::canvas& picture, int base, std::string_view title);

/// Both leave the lines solid.
void draw_dotted_line(services::canvas& picture, services::point from, services::point to);
void draw_grid_line(services::canvas& picture, int y);
void draw_left_tick(const services::canvas& picture, int y);

/// On the right of a chart of the contest day.
void draw_percent_scale(services::canvas& picture);

/// The two digits of the hour that begins so many hours after the contest's start.
std::string hour_label(int hours_gone);

/// "any key..." and the credit in row y, each `margin` pixels into its half of the screen.
void print_footer(services::canvas& picture, int margin, int y);

/// The glyphs of the keys that step through a screen's charts.
constexpr char up_arrow = 24;
constexpr char down_arrow = 25;

/// Up chooses the next of `count` charts and Down the one before, round and round. False for other keys.
bool step_through(std::size_t& chosen, std::size_t count, platform::key pressed);

} // namespace maps
