/*
 * Paints a map in layers on a canvas, with pixel positions taken from the state's geometry.
 * display_background lays the grid, then frame, coasts and title box, then the borders, and a
 * later layer covers an earlier one; display_loc and display_path put stations on top of that. The
 * style picks the layers: grid_only leaves just the grid, and borders need outlined. Colour, fill
 * and text alignment belong to the canvas and stay set from one call to the next, while the map
 * state is only read.
 */
#include "maps/map_drawing.h"

#include "core/text.h"
#include "maps/drawing.h"
#include "services/egavga.h"

namespace maps {

using namespace services;

namespace {

// A square is two degrees wide but one degree high, so ten of them make a field of 20 by 10
// degrees, and the count serves both directions.
constexpr int square_width_degrees = 2;
constexpr int squares_per_field = 10;

int rounded(double pixels)
{
    // The cast cuts towards zero, so this rounds to the nearest pixel for positions from 0 up:
    // 12.5 gives 13.
    return static_cast<int>(pixels + 0.5);
}

void draw_meridians(canvas& picture, const map_geometry& geometry)
{
    const int bottom = geometry.bottom_right().y;
    const int degrees = geometry.map_x / units_per_degree;
    // Counts in squares, not degrees. The cast cuts towards zero, so a left edge at -7 degrees
    // starts with square -3, the meridian at -6. The right edge itself is left to the frame.
    for (int square = static_cast<int>(geometry.map_left / square_width_degrees);
         square * square_width_degrees < geometry.map_left + degrees; ++square) {
        const int x = rounded(geometry.x_of(square * square_width_degrees));
        const bool between_fields = square % squares_per_field == 0;
        picture.setcolor(between_fields ? gridinvcol : gridcol);
        // Three pixels wide between fields, from x - 1 to x + 1, and two pixels elsewhere.
        for (int column = between_fields ? x - 1 : x; column <= x + 1; ++column)
            picture.line(column, 0, column, bottom);
    }
}

void draw_parallels(canvas& picture, const map_geometry& geometry)
{
    const int right = geometry.bottom_right().x;
    const int degrees = geometry.map_y / units_per_degree;
    // Runs southwards a degree at a time, as the top is the northern edge and y grows downwards.
    for (int north = static_cast<int>(geometry.map_top); north >= geometry.map_top - degrees; --north) {
        const int y = rounded(geometry.y_of(north));
        const bool between_fields = north % squares_per_field == 0;
        picture.setcolor(between_fields ? gridinvcol : gridcol);
        picture.line(0, y, right, y);
        if (between_fields)
            picture.line(0, y + 1, right, y + 1);
    }
}

void draw_polylines(canvas& picture, const point_stream& words)
{
    bool starting = true;
    // A point takes two words, so a single word left at the end is dropped instead of being read
    // past the end.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // The marker is looked for just where an x is due; the word after an x is taken as y
        // whatever its value.
        if (words[i] == end_of_polyline) {
            starting = true;
            continue;
        }
        // The words are unsigned, but a point may lie left of or above the map: 65530 becomes -6.
        const auto x = static_cast<std::int16_t>(words[i]);
        const auto y = static_cast<std::int16_t>(words[++i]);
        starting ? picture.moveto(x, y) : picture.lineto(x, y);
        starting = false;
    }
}

/// The box covers the sea west of Greenwich and north of 63 degrees. A map without that corner gets one that
/// just holds the texts.
point title_box_corner(const map_geometry& geometry)
{
    const point at_sea{static_cast<int>(geometry.x_of(0)), static_cast<int>(geometry.y_of(63))};
    const auto [right, bottom] = geometry.bottom_right();
    const bool on_map = at_sea.x > 0 && at_sea.x <= right && at_sea.y > 0 && at_sea.y <= bottom;
    // The condition is the whole of the ||, so a geometry that is not sound keeps the computed
    // corner as well.
    return on_map || !geometry.is_sound() ? at_sea : point{176, 48};
}

void draw_title_box(canvas& picture, point corner, station own)
{
    const auto [right, bottom] = corner;
    picture.setfillstyle(fill_style::solid, color::black);
    // Blanks the grid and coasts underneath, so the box has to come after them.
    picture.bar(1, 1, right - 2, bottom - 1);
    picture.setcolor(maptextcol);
    for (const int y : {bottom - 1, bottom})
        picture.line(1, y, right - 2, y);
    for (const int x : {right - 1, right, right + 1})
        picture.line(x, 1, x, bottom);

    // A string_view need not end in a null character, which %s relies on, hence the copies.
    const auto title = core::format("%s %s", std::string(own.call).c_str(), std::string(own.loc).c_str());
    const int third = bottom / 3;
    picture.settextjustify(horizontal::left, vertical::center);
    print_centred(picture, right / 2, third, title);
    print_centred(picture, right / 2, 2 * third + 1, "p = Drucken");
}

/// On the side of the mark that the path does not come from, and inside the screen.
point label_place(point mark, double bearing, int width)
{
    // The lower bound is left out and the upper one belongs to the range, so adjoining ranges
    // never both match: 135 is still to the right of the mark, not below it.
    const auto within = [&](int from, int to) { return bearing > from && bearing <= to; };
    // Above the mark, for paths that run roughly north and for a bearing of 0.
    point label{mark.x - width / 2, mark.y - 13};
    if (within(45, 135))
        label = {mark.x + 7, mark.y - 3};
    else if (within(135, 225))
        label.y = mark.y + 8;
    else if (within(225, 315))
        label = {mark.x - width - 7, mark.y - 3};

    // A label that is pushed back over its mark moves up.
    if (label.x < 0)
        label = {0, label.y - (within(225, 325) ? 10 : 0)};
    // With a mark at x = 30, a bearing of 270 and a width of 50, the label would start at -27; it
    // goes to 0 and ends up 13 pixels above the mark instead of 3.
    if (label.x + width > xmax)
        label = {xmax - width - 3, label.y - (within(45, 135) ? 10 : 0)};
    return label;
}

} // namespace

void display_grid(canvas& picture, const map_state& state)
{
    draw_meridians(picture, state.geometry);
    draw_parallels(picture, state.geometry);
}

void display_map(canvas& picture, const map_state& state, station own)
{
    // Without coasts there is neither frame nor title box.
    if (state.style == map_style::grid_only)
        return;
    const auto [right, bottom] = state.geometry.bottom_right();
    picture.setcolor(mapcol);
    picture.rectangle(0, 0, right, bottom);
    draw_polylines(picture, state.map);
    draw_title_box(picture, title_box_corner(state.geometry), own);
}

void display_borders(canvas& picture, const map_state& state)
{
    picture.setcolor(bordercol);
    if (state.style == map_style::outlined)
        draw_polylines(picture, state.border);
}

void display_background(canvas& picture, const map_state& state, station own)
{
    display_grid(picture, state);
    display_map(picture, state, own);
    display_borders(picture, state);
}

void display_loc(canvas& picture, const map_state& state, station marked)
{
    const auto mark = state.geometry.place(marked.loc);
    if (!mark)
        return;
    const auto [x, y] = *mark;
    picture.setcolor(maptextcol);
    picture.line(x, y - 4, x, y + 4);
    picture.line(x - 4, y, x + 4, y);
    print_centred(picture, x, y - 13, marked.call);
}

void display_path(canvas& picture, const map_state& state, std::string_view loc1, station other)
{
    picture.setcolor(maptextcol);
    const auto end = state.geometry.place(other.loc);
    // Equal locators would give a line without length and no direction for the label.
    if (!end || loc1 == other.loc)
        return;

    // Stays 0 if loc1 can't be placed: the cross and the call still appear, without a line, and
    // the call goes above.
    double bearing = 0;
    if (const auto start = state.geometry.place(loc1)) {
        bearing = core::dist_and_dir(core::loc2coord(loc1), core::loc2coord(other.loc)).dir;
        picture.line(start->x, start->y, end->x, end->y);
    }
    // The call is left empty here because its place depends on the bearing; it is written
    // separately below.
    display_loc(picture, state, {.loc = other.loc});
    const auto [x, y] = label_place(*end, bearing, canvas::textwidth(other.call));
    picture.outtextxy(x, y, other.call);
}

} // namespace maps
