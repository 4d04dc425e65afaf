/*
 * Moves the selection first and then the first visible row, which never passes last_first(), so
 * the rows in use stay filled.
 */
#include "logger/list_window.h"

#include <algorithm>

namespace logger {

list_window::list_window(std::size_t qsos, std::size_t rows)
    : newest_(qsos - 1), page_step_(rows - 1), rows_(std::min(rows, qsos))
{
    end();
}

bool list_window::up()
{
    if (selected_ == 0)
        return false;
    if (--selected_ <= first_ && first_ > 0)
        --first_;
    return true;
}

bool list_window::down()
{
    if (selected_ == newest_)
        return false;
    // The new selection is compared with the bottom row before the scroll.
    if (++selected_ >= last_vis_qso() && first_ < last_first())
        ++first_;
    return true;
}

bool list_window::page_up()
{
    const auto step = std::min(page_step_, selected_);
    if (step == 0)
        return false;
    selected_ -= step;
    first_ -= std::min(step, first_);
    // With 20 QSOs in ten rows, a page up from 19 selects 10 and shows 1 to 10. Moving on to 2
    // leaves QSO 11 visible below the selection.
    if (selected_ == last_vis_qso() && selected_ < newest_)
        ++first_;
    return true;
}

bool list_window::page_down()
{
    const auto step = std::min(page_step_, newest_ - selected_);
    if (step == 0)
        return false;
    selected_ += step;
    first_ = std::min(first_ + step, last_first());
    if (selected_ == first_ && selected_ < newest_)
        ++selected_;
    return true;
}

void list_window::home()
{
    first_ = selected_ = 0;
}

void list_window::end()
{
    first_ = last_first();
    selected_ = newest_;
}

} // namespace logger
