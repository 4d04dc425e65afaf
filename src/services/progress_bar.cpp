#include "services/progress_bar.h"

#include "services/window.h"

#include <algorithm>
#include <utility>

namespace services {
namespace {

constexpr int left = 15;
constexpr int steps = 50;

} // namespace

void progress_bar::init_bar(int y, attribute col, std::size_t max)
{
    glob_y = y;
    glob_col = col;
    glob_max = max;
    glob_akt_x = 0;
    dprintf(left, y - 2, col, "┌───────────┬────────────┬───────────┬────────────┐");
    for (const auto& [x, label] :
         {std::pair{left, "0%"}, {26, "25%"}, {39, "50%"}, {51, "75%"}, {62, "100%"}})
        dprint(x, y - 1, col, label);
    dfill({left, y, left + steps, y}, box::shade, col);
}

void progress_bar::paint_bar(std::size_t value)
{
    const int filled = glob_max == 0 ? 0 : static_cast<int>(std::min(value, glob_max) * steps / glob_max);
    if (filled <= glob_akt_x)
        return;
    dfill({left + glob_akt_x, glob_y, left + filled, glob_y}, box::full_block, glob_col);
    glob_akt_x = filled;
    platform::flush_screen_now_and_then();
}

progress_window::progress_window(int x, std::string_view title, attribute col)
    : window_(make_win({10, 5, 70, 10}, col))
{
    dprint(x, 6, col, title);
    platform::flush_screen();
}

void progress_window::report(std::size_t done, std::size_t total)
{
    if (!started_) {
        bar_.init_bar(9, menucol, total);
        // However short the operation, the bar is seen.
        platform::flush_screen();
    }
    started_ = true;
    bar_.paint_bar(done);
}

core::progress progress_window::callback()
{
    return [this](std::size_t done, std::size_t total) { report(done, total); };
}

} // namespace services
