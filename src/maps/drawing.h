#pragma once

// Small strokes that maps and charts share.

#include "services/canvas.h"

namespace maps {

/// The text must be justified left.
void print_centred(const services::canvas& picture, int x, int y, std::string_view text);
void print_ending_at(const services::canvas& picture, int x, int y, std::string_view text);

/// A disc of one colour, which is that of lines and fills from then on.
void draw_dot(services::canvas& picture, services::point centre, int radius, int colour);

} // namespace maps
