#include "stationdb/key_list.h"

#include "services/dvideo.h"

namespace stationdb {

using namespace services;
using platform::key;

namespace {

constexpr int rows_above_a_match = 12;

int rows()
{
    return lastline - 1;
}

/// A search or a deletion near the end of the list leaves at least so many rows filled.
int rows_kept_filled()
{
    return rows() - 2;
}

} // namespace

std::optional<index_entry> key_list::selected() const
{
    return index_->empty() ? std::nullopt : std::optional((*index_)[select_]);
}

void key_list::move(key pressed)
{
    const int last = std::max(count() - 1, 0);
    const int page = rows() - 1;
    if (pressed == key::home) {
        select_ = 0;
    } else if (pressed == key::up) {
        select_ = std::max(select_ - 1, 0);
    } else if (pressed == key::down) {
        select_ = std::min(select_ + 1, last);
    } else if (pressed == key::page_up) {
        first_ = select_ = std::max(select_ - page, 0);
    } else if (pressed == key::end || (pressed == key::page_down && select_ < last)) {
        select_ = pressed == key::end ? last : std::min(select_ + page, last);
        first_ = std::max(select_ - page, 0);
    }
    first_ = std::clamp(first_, select_ - page, select_);
}

void key_list::jump_to(std::size_t number)
{
    select_ = static_cast<int>(number);
    first_ = std::max(std::min(select_ - rows_above_a_match, count() - rows_kept_filled()), 0);
}

void key_list::close_gap()
{
    select_ = std::max(std::min(select_, count() - 1), 0);
    if (count() >= rows_kept_filled() && count() - rows_kept_filled() < first_)
        --first_;
    first_ = std::min(first_, select_);
}

void key_list::paint() const
{
    const int mark = 1 + (index_->empty() ? 0 : select_ * rows() / count());
    dfill({0, 1, 0, rows()}, box::shade, menucol);
    dfill({0, mark, 0, mark}, box::full_block, menucol);
    dfill({1, 1, 13, rows()}, ' ', menucol);
    dfill({14, 1, 14, rows()}, box::vertical, menucol);

    for (int number = first_; number < std::min(first_ + rows(), count()); ++number)
        dprint(1, number - first_ + 1, menucol, (*index_)[number].key);
    const int bar = select_ - first_ + 1;
    dcolor({1, bar, 13, bar}, menuinvcol);
}

} // namespace stationdb
