#pragma once

#include "services/dvideo.h"

#include <string_view>

namespace services {

/// Opens a framed window with a shadow. It closes when the result goes.
saved_screen make_win(rect area, attribute col);

/// Draws a button with its shadow; `backcol` is the surface it stands on.
void paint_but(int x, int y, std::string_view text, attribute col, attribute backcol);

/// A button on a window, with or without the focus.
struct button {
    int x;
    int y;
    std::string_view text;

    void paint(bool focused) const;
};

} // namespace services
