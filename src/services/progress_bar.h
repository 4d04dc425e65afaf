#pragma once

#include "core/progress.h"
#include "services/dvideo.h"

#include <string_view>

namespace services {

class progress_bar {
public:
    /// Draws the empty bar on row y, with its scale in the two rows above.
    void init_bar(int y, attribute col, std::size_t max);

    /// Fills it up to the value. It never shrinks, and with a maximum of 0 it stays empty.
    void paint_bar(std::size_t value);

private:
    int glob_y = 0;
    attribute glob_col = 0;
    std::size_t glob_max = 0;
    /// The steps already filled, of 50.
    int glob_akt_x = 0;
};

/// The window in which a long file operation shows its title and its bar.
class progress_window {
public:
    /// The title starts at column x.
    progress_window(int x, std::string_view title, attribute col = menucol);

    /// The bar appears with the first report, whose total is its maximum.
    void report(std::size_t done, std::size_t total);

    /// report(), to hand to the operation.
    core::progress callback();

private:
    saved_screen window_;
    progress_bar bar_;
    bool started_ = false;
};

} // namespace services
