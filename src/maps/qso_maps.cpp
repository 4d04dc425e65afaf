/*
 * Shows the contacts of a log on a map. The three band maps hand a painter to show_band_map, which
 * draws the background first and then lets the painter add squares, lines or paths; show_path does
 * the same for a single station without the printable picture. Stations are passed as views, so
 * the log has to outlive the drawing.
 */
#include "maps/qso_maps.h"

#include "core/callsign.h"
#include "core/text.h"
#include "maps/drawing.h"
#include "maps/graph_mode.h"
#include "services/egavga.h"
#include "services/prompt.h"

namespace maps {

using namespace services;

namespace {

/// The path to a nearer station would hardly leave the own dot.
constexpr int next_door_km = 20;

// Refers to the header's own text, without a copy.
station own_station(const core::band_log& log)
{
    return {log.h.owncall, log.h.ownloc};
}

void show_band_map(const core::band_log& log, const map_state& state,
                   const dialogs::screen_settings& settings, const painter& paint)
{
    if (!has_graphics())
        return;
    show_printable_picture(settings, [&](canvas& picture) {
        display_background(picture, state, own_station(log));
        // The painters start with the text colour, whatever the background used last.
        picture.setcolor(maptextcol);
        paint(picture);
    });
}

point centre_of(std::string_view square, const map_geometry& geometry)
{
    // A square is one degree high and two wide, and the scale is the same both ways.
    const double height = units_per_degree * geometry.scale;
    const double width = 2 * height;
    // The south-west corner of JO00, in the middle of the grid's thick lines.
    const int x0 = static_cast<int>(geometry.x_of(0) + 1.5);
    const int y0 = static_cast<int>(geometry.y_of(50) + 0.5);
    const auto [east, south] = core::loc2rel(square);
    // Rows count southwards from the one above the corner, hence the - 1. With a height of 40, an
    // offset of 1 east and 0 south lies 120 pixels right of x0 and 20 above y0.
    return {static_cast<int>(east * width + width / 2 + x0 + 0.5),
            static_cast<int>((south - 1) * height + height / 2 + y0 + 0.5)};
}

/// In kilometres; 0 for Esc.
std::uint16_t ask_for_distance(const core::header& h)
{
    // Suggests three quarters of the best distance, in whole kilometres: 801 gives 600.
    const auto typed = ask_for_text({{55, 3, 75, 6}, {57, 4, "  distance (km)"}, {56, 5, 18, edit::digits}},
                                    core::format("%d", h.ODX * 3 / 4));
    return typed ? static_cast<std::uint16_t>(core::to_number(*typed)) : 0;
}

} // namespace

void show_path(const map_state& state, station own, station other)
{
    if (!has_graphics())
        return;
    show_picture([&](canvas& picture) {
        display_background(picture, state, own);
        display_path(picture, state, own.loc, other);
        // Last, so that the own cross and call lie over the path.
        display_loc(picture, state, own);
    });
}

void show_square_graph(const core::band_log& log, const map_state& state,
                       const dialogs::screen_settings& settings)
{
    show_band_map(log, state, settings, [&](canvas& picture) {
        // centre_of() gives the middle of a square, so the number has to be centred on it both
        // ways.
        picture.settextjustify(horizontal::center, vertical::center);
        for (const auto& square : log.squares) {
            // A name that is no square has no place on the map.
            if (!core::valid_square(square.name))
                continue;
            const auto [x, y] = centre_of(square.name, state.geometry);
            picture.setcolor(square.name == core::square_of(log.h.ownloc) ? +color::red : maptextcol);
            picture.outtextxy(x, y, core::format("%d", square.worked));
        }
    });
}

void do_all_map(const core::band_log& log, const map_state& state, const dialogs::screen_settings& settings)
{
    show_band_map(log, state, settings, [&](canvas& picture) {
        const auto home = state.geometry.place(log.h.ownloc);
        // Without a place for the own station there is nowhere to draw from, and the background
        // stands alone.
        if (!home)
            return;
        for (const auto& contact : log.qsos)
            if (const auto other = state.geometry.place(contact.locator);
                other && contact.points > next_door_km)
                picture.line(home->x, home->y, other->x, other->y);
        // Covers the spot where the lines meet.
        draw_dot(picture, *home, 4, color::black);
    });
}

void do_dx_map(const core::band_log& log, const map_state& state, const dialogs::screen_settings& settings)
{
    // Asks nothing if there is no screen to show the answer on. An entered 0 ends it just like
    // Esc.
    const auto minimum = has_graphics() ? ask_for_distance(log.h) : 0;
    if (minimum == 0)
        return;
    show_band_map(log, state, settings, [&](canvas& picture) {
        for (const auto& contact : log.qsos)
            if (contact.points >= minimum)
                display_path(picture, state, log.h.ownloc,
                             {core::make_norm_call(contact.call), contact.locator});
        display_loc(picture, state, own_station(log));
    });
}

} // namespace maps
