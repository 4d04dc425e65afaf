#pragma once

#include "platform/keyboard.h"
#include "services/dvideo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// The label of a row that is a line, and that the bar skips.
inline const std::string menu_separator(1, box::horizontal);

struct menu_style {
    /// Stands in the frame.
    std::string_view title;
    /// The labels' distance from the left frame.
    int indent = 2;
    attribute normal = menucol;
    attribute bar = menuinvcol;
};

/// A window with one label per row and a bar that Up and Down move round. It scrolls if the rows are too few.
class bar_menu {
public:
    bar_menu(rect area, std::vector<std::string> labels, menu_style style = {});

    /// Moves the bar until another key comes, and returns that.
    platform::key next_key();

    /// Moves the bar until Enter chooses a row. None for Esc.
    std::optional<std::size_t> choose();

    std::size_t selected() const { return selected_; }
    void select(std::size_t index);
    void relabel(std::size_t index, std::string label);

private:
    void move_bar(bool upwards);
    void paint() const;

    saved_screen window_;
    rect area_;
    menu_style style_;
    std::vector<std::string> labels_;
    std::size_t first_shown_ = 0;
    std::size_t selected_ = 0;
};

/// Asks for one choice. The window has closed again when it returns.
std::optional<std::size_t> pick_from_menu(rect area, std::vector<std::string> labels, menu_style style = {});

struct menu_entry {
    std::string label;
    std::function<void()> action;
};

std::vector<std::string> labels_of(const std::vector<menu_entry>& entries);

/// A sub-menu that runs its entries until Esc, with "ESC - back" in the status row.
void run_menu(rect area, const std::vector<menu_entry>& entries);

/// A sub-menu that closes and then runs the one entry chosen.
void run_one_of(rect area, const std::vector<menu_entry>& entries);

} // namespace services
