#pragma once

#include "services/dvideo.h"
#include "services/line_editor.h"

#include <optional>
#include <string>

namespace services {

struct caption {
    int x;
    int y;
    std::string_view text;

    void paint(attribute col = menucol) const { dprint(x, y, col, text); }
};

/// A window with a caption and one field.
struct prompt {
    rect area;
    caption label;
    field place;
    attribute col = menucol;
    attribute field_col = menuinvcol;
};

/// The text as it was entered, or none for Esc. A field of `longest_path` is edited with input_path().
std::optional<std::string> ask_for_text(const prompt& window, std::string proposal = "");

/// A dialog that takes the whole screen, with its title in the top row. It closes when the result goes.
saved_screen make_page(caption title, attribute title_col = titlecol, attribute col = menucol);

} // namespace services
