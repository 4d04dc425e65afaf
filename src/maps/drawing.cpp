/*
 * Places text by its middle or its end by taking the measured width from x, and draws discs as
 * full pie slices.
 */
#include "maps/drawing.h"

namespace maps {

using namespace services;

void print_centred(const canvas& picture, int x, int y, std::string_view text)
{
    picture.outtextxy(x - canvas::textwidth(text) / 2, y, text);
}

void print_ending_at(const canvas& picture, int x, int y, std::string_view text)
{
    picture.outtextxy(x - canvas::textwidth(text), y, text);
}

void draw_dot(canvas& picture, point centre, int radius, int colour)
{
    // The outline takes the line colour and the inside the fill colour, so both are set.
    picture.setcolor(colour);
    picture.setfillstyle(fill_style::solid, colour);
    picture.pieslice(centre.x, centre.y, 0, 360, radius);
}

} // namespace maps
