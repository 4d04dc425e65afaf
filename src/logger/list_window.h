#pragma once

#include <cstddef>

namespace logger {

/// Which QSOs the list editor shows, and which of them is selected; all as indexes into the log.
/// Where it can, it keeps one QSO between the selection and its edge.
class list_window {
public:
    /// Starts at the newest of at least one QSO.
    list_window(std::size_t qsos, std::size_t rows);

    std::size_t selected_qso() const { return selected_; }
    std::size_t first_vis_qso() const { return first_; }
    std::size_t last_vis_qso() const { return first_ + rows_ - 1; }

    // False if the selection is at that end already.
    bool up();
    bool down();
    bool page_up();
    bool page_down();

    void home();
    void end();

private:
    std::size_t last_first() const { return newest_ + 1 - rows_; }

    std::size_t newest_;
    std::size_t page_step_;
    /// The rows in use: fewer than there are if the log is short.
    std::size_t rows_;
    std::size_t first_ = 0;
    std::size_t selected_ = 0;
};

} // namespace logger
