#include "evaluation/overview.h"

#include "core/text.h"
#include "services/boxes.h"

#include <algorithm>

namespace evaluation {

using namespace services;

namespace {

constexpr int shadow_row = main_menu_area.y2 + 1;
constexpr int first_column_beside = main_menu_area.x2 + 3;
/// The rule, the title and the path.
constexpr int heading_rows = 3;
constexpr int least_panel_rows = 8;

std::size_t room_from(int x)
{
    return static_cast<std::size_t>(std::max(lastrow - x, 0));
}

void show_heading(const core::contest& current, int y)
{
    dfill(whole_row(y), box::horizontal, textcol);
    if (!current.bands.empty() || !current.date.empty())
        dprintf(1, y + 1, textcol, "%s, %s", current.title.c_str(), current.date.c_str());
    dprintf(1, y + 2, textcol, "[%s]", shown_path(current.defname, room_from(2)).c_str());
}

/// Beside the menu there is room only up to the countries.
void show_band(const core::definition& def, int x, int y)
{
    dprintf(x + 1, y, textcol, "%-8s:", def.band.c_str());
    if (!def.found) {
        dprintf(x + 11, y, textcol, "<Not found: %s>", shown_path(def.fname, room_from(x + 23)).c_str());
        return;
    }
    const auto h = core::read_contest_info(def.fname).h;
    dprintf(x + 11, y, textcol, "%6ld points,", long{h.points});
    dprintf(x + 25, y, textcol, "%4d QSO%s,", h.qso_cnt, core::plural(h.qso_cnt, " "));
    dprintf(x + 35, y, textcol, " %2d %s,", h.countries, h.countries == 1 ? "Cnt." : "Cnts.");
    if (x == 0) {
        dprintf(46, y, textcol, "%3d Square%s", h.squares, core::plural(h.squares, " "));
        dprintf(59, y, textcol, "(%s %s)", h.owncall.c_str(), h.ownloc.c_str());
    }
}

} // namespace

void disp_cnt_data(const core::contest& current)
{
    // On a short screen the panel takes the row of the menu's shadow too.
    const int first_row_below = std::clamp(lastline - least_panel_rows, shadow_row, shadow_row + 1);
    dfill({0, first_row_below, lastrow, lastline - 1}, ' ', textcol);
    dfill({first_column_beside, 1, lastrow, main_menu_area.y2}, ' ', textcol);

    const auto bands = static_cast<int>(current.bands.size());
    const int below = std::clamp(bands, 1, std::max(lastline - first_row_below - heading_rows, 1));
    show_heading(current, lastline - below - heading_rows);
    if (bands == 0)
        dprint(1, lastline - 1, textcol, "<No band defined>");

    for (int index = 0; index < bands; ++index) {
        const int row_beside = main_menu_area.y1 + index - below;
        if (index < below)
            show_band(current.bands[index], 0, lastline - below + index);
        else if (row_beside <= main_menu_area.y2)
            show_band(current.bands[index], first_column_beside, row_beside);
    }
}

} // namespace evaluation
