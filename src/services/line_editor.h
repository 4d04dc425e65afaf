#pragma once

#include "services/colors.h"

#include <string>

namespace services {

/// How a field takes keys; combine with '|'.
namespace edit {
/// Starts in insert mode.
constexpr unsigned insert = 0x01;
/// Tab and Shift-Tab leave the field.
constexpr unsigned tab_leaves = 0x02;
constexpr unsigned upper_case = 0x04;
/// '-' and 'ß' type '/', which on a German keyboard needs Shift.
constexpr unsigned slash = 0x08;
constexpr unsigned digits = 0x10;
/// A character too many leaves the field like Tab.
constexpr unsigned leave_when_full = 0x20;
} // namespace edit

struct field {
    int x;
    int y;
    int maxlen;
    unsigned mode = 0;
    /// The width in cells, where that is less than `maxlen`: the text scrolls.
    int visible = 0;

    int width() const { return visible != 0 ? visible : maxlen; }
};

/// The `maxlen` of a field for a path, so that none is ever cut.
constexpr int longest_path = 4095;

enum class edit_result { esc = 0, enter = 1, tab = 100, shift_tab = 101 };

/// Edits the text in place; the edits stay even after Esc. A character typed first replaces the whole text.
[[nodiscard]] edit_result input_string(const field& place, attribute col, std::string& text);

/// The same for a path that may hold characters the PC can't show: its directory keeps them unless it is
/// edited. Blanks around the file name and its extension are dropped, and a name of blanks or dots alone is
/// taken as none, as DOS takes them.
[[nodiscard]] edit_result input_path(const field& place, attribute col, std::string& path);

/// Shows the text as in a field that does not have the focus.
void show_field(const field& place, attribute col, std::string_view text);

} // namespace services
