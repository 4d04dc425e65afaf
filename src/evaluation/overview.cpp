#include "evaluation/overview.h"

#include "core/contest_file.h"
#include "core/paths.h"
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
    dprintf(1, y + 2, textcol, "[%s]", core::shown_path(current.defname, room_from(2)).c_str());
}

/// Beside the menu there is room only up to the countries.
void show_band(const core::definition& def, int x, int y)
{
    dprintf(x + 1, y, textcol, "%-8s:", def.band.c_str());
    if (!def.found) {
        dprintf(x + 11, y, textcol, "<Not found: %s>",
                core::shown_path(def.fname, room_from(x + 23)).c_str());
        return;
    }
    // Wide totals, from a big band or a damaged header, shorten their unit and keep the columns.
    const auto h = core::read_shown_info(def.fname).h;
    dprint(x + 11, y, textcol,
           core::with_unit(core::format("%6ld", long{h.points}), {" points,", " pts,", " pt,"}, 14));
    dprint(
        x + 25, y, textcol,
        core::with_unit(core::format("%4d", h.qso_cnt), {h.qso_cnt == 1 ? " QSO ," : " QSOs,", " QSO,"}, 10));
    dprintf(x + 35, y, textcol, " %2d %s,", h.countries, h.countries == 1 ? "Cnt." : "Cnts.");
    if (x == 0) {
        dprintf(46, y, textcol, "%3d Square%s", h.squares, core::plural(h.squares, " "));
        // A long call takes the blank before it rather than lose its end at the edge.
        const auto station = core::format("(%s %s)", h.owncall.c_str(), h.ownloc.c_str());
        dprint(std::clamp(lastrow + 1 - static_cast<int>(station.size()), 58, 59), y, textcol, station);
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

    // When there are more bands than rows, the last row says how many are left out.
    const int rows = below + main_menu_area.y2 - main_menu_area.y1 + 1;
    const int shown = bands > rows ? rows - 1 : bands;
    for (int index = 0; index < shown; ++index) {
        if (index < below)
            show_band(current.bands[index], 0, lastline - below + index);
        else
            show_band(current.bands[index], first_column_beside, main_menu_area.y1 + index - below);
    }
    if (shown < bands)
        dprintf(first_column_beside + 1, main_menu_area.y2, textcol, "<%d more bands>", bands - shown);
}

} // namespace evaluation
