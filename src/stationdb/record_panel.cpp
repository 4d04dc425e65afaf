/*
 * Paints the right side of the screen for one station. disp_record() first clears the panel and
 * draws the labels, then fills in the fields, so nothing of the previous record remains. Without a
 * record the labels and unmarked boxes stand alone. Distance and direction run from the operator's
 * locator in the settings to the station's present one.
 */
#include "stationdb/record_panel.h"

#include "core/locator.h"
#include "core/text.h"
#include "services/dvideo.h"
#include "stationdb/callinfo.h"
#include "stationdb/index_set.h"
#include "stationdb/qrv_bands.h"

namespace stationdb {

using namespace services;

namespace {

constexpr int right_edge = 78;
// The first locator takes positions 0 to 5 and position 6 separates it from the next.
constexpr std::size_t start_of_other_locators = 7;

void show_labels(bool german)
{
    dfill({15, 1, lastrow, lastline - 1}, ' ', menucol);
    dprint(16, 2, menucol, "Call:");
    dprint(16, 5, menucol, "Locator:");
    dprint(32, 5, menucol, "(  /  )");
    dprint(41, 5, menucol, german ? "Entfernung:     km" : "Distance  :     km");
    dprintf(61, 5, menucol, "QTF:    °");
    dprint(16, 7, menucol, german ? "Andere Locator:" : "Other locators:");
    dprint(16, 9, menucol, "Multi  :");
    dprint(32, 9, menucol, "(  /  )");
    dprintf(16, 11, menucol, "QRV %s:", german ? "auf" : "on ");
    dprint(16, 16, menucol, "Info:");
}

/// Fills the row from x to the panel's edge, and no further.
void show_to_edge(int x, int y, attribute col, std::string_view text)
{
    show_field({x, y, right_edge - x + 1}, col, text);
}

/// The row below is free, so a text too long for its row goes on there: after a comma, else at a blank.
void show_on_two_rows(int x, int y, attribute col, std::string_view text)
{
    const auto width = static_cast<std::size_t>(right_edge - x) + 1;
    auto first = text;
    std::string_view rest;
    if (text.size() > width) {
        // One character more than fits is searched, so a blank right behind a full row still
        // counts as a break. From column 41 the row has 38 characters and the search covers 39.
        const auto room = text.substr(0, width + 1);
        if (const auto comma = room.rfind(", "); comma != std::string_view::npos) {
            // The comma stays on the first row and the blank after it is dropped.
            first = text.substr(0, comma + 1);
            rest = text.substr(comma + 2);
        } else if (const auto blank = room.rfind(' '); blank != std::string_view::npos) {
            first = text.substr(0, blank);
            rest = text.substr(blank + 1);
        } else {
            // Without any break the text is cut at the edge of the row.
            first = text.substr(0, width);
            rest = text.substr(width);
        }
    }
    show_to_edge(x, y, col, first);
    show_to_edge(x, y + 1, col, rest);
}

void show_date(int y, std::uint16_t date)
{
    // Zero means no date, and blanks clear the two fields.
    if (date == 0) {
        dprint(33, y, menuinvcol, "  ");
        dprint(36, y, menuinvcol, "  ");
    } else {
        // Dates are YYMM, shown month first: 2405 appears as 05 and 24.
        dprintf(33, y, menuinvcol, "%02d", date % 100);
        dprintf(36, y, menuinvcol, "%02d", date / 100 % 100);
    }
}

/// Unlike a log, the database may hold stations from anywhere.
bool is_on_earth(std::string_view loc)
{
    const auto name = core::upper(loc);
    // Fields run from A to R and the last two letters from A to X, so "SO62QM" is refused for its
    // S. The shape is tested before single characters are looked at.
    return core::loc_shape(name) && std::max(name[0], name[1]) <= 'R' && std::max(name[4], name[5]) <= 'X';
}

void show_course(std::string_view from, std::string_view to, bool german)
{
    // Without two usable locators the labels keep their blanks.
    if (!is_on_earth(from) || !is_on_earth(to))
        return;
    const auto [dist, dir] = core::dist_and_dir(core::loc2coord(from), core::loc2coord(to));
    const int km = static_cast<int>(dist);
    // Five digits take the last column of the label, which does with a blank less or a shorter word.
    if (km > 9999)
        dprint(41, 5, menucol, german ? "Entfern. :" : "Distance :");
    // Both forms end in column 55: 850 is padded to four places from 52, while 12345 starts at 51,
    // where the longer label had its colon.
    dprint(km > 9999 ? 51 : 52, 5, menucol, core::format("%4d", km));
    if (dir >= core::no_direction)
        dprint(66, 5, menucol, "---");
    else
        dprintf(66, 5, menucol, "%03d", static_cast<int>(dir));
}

void show_locators(const core::callinfo& rec, const settings& setup)
{
    const std::string loc(locator_of(rec));
    // The length test keeps the pointer inside the text when there is only one locator.
    const char* others =
        rec.locator.size() > start_of_other_locators ? rec.locator.c_str() + start_of_other_locators : "";
    dprintf(25, 5, menuinvcol, "%6s", loc.c_str());
    // A date without a locator would say nothing, so it is left blank.
    show_date(5, loc.empty() ? 0 : rec.loc_date);
    show_course(setup.def_loc, loc, setup.german);
    dprintf(32, 7, menuinvcol, "%-27s", others);
}

} // namespace

void disp_record(const std::optional<core::callinfo>& rec, const settings& setup,
                 const core::country_list& countries)
{
    show_labels(setup.german);
    show_qrv_boxes(rec ? rec->qrv_on.view() : "");
    if (!rec)
        return;

    dprintf(22, 2, on_background(color::yellow, menucol), "%13s", rec->call.c_str());
    show_locators(*rec, setup);
    dprintf(25, 9, menuinvcol, "%-6s", rec->multi.c_str());
    show_date(9, rec->multi_date);
    show_to_edge(16, 17, menuinvcol, rec->info);
    // A callsign whose prefix belongs to no listed country leaves the country and licence rows
    // empty.
    if (const auto* country = countries.find_prefix(rec->call)) {
        show_to_edge(41, 2, menucol, setup.german ? country->name : country->name_eng);
        show_on_two_rows(41, 3, menucol, licence_class(rec->call, *country, setup.german));
    }
}

} // namespace stationdb
