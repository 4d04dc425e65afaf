#include "services/menu.h"

#include "services/egavga.h"
#include "services/window.h"

#include <algorithm>

namespace services {

using platform::key;

bar_menu::bar_menu(rect area, std::vector<std::string> labels, menu_style style)
    : window_(make_win(area, style.normal)), area_(area), style_(style), labels_(std::move(labels))
{
    dprint(area.x1 + 2, area.y1, style.normal, style.title);
    paint();
}

key bar_menu::next_key()
{
    hide_cursor();
    for (;;) {
        const key pressed = platform::read_key();
        if (pressed != key::up && pressed != key::down)
            return pressed;
        move_bar(pressed == key::up);
    }
}

std::optional<std::size_t> bar_menu::choose()
{
    for (;;) {
        const key pressed = next_key();
        if (pressed == key::esc)
            return std::nullopt;
        if (pressed == key::enter && !labels_.empty())
            return selected_;
    }
}

void bar_menu::select(std::size_t index)
{
    const auto rows = static_cast<std::size_t>(std::max(area_.y2 - area_.y1 - 1, 1));
    selected_ = index;
    first_shown_ = std::clamp(first_shown_, index < rows ? 0 : index - rows + 1, index);
    paint();
}

void bar_menu::relabel(std::size_t index, std::string label)
{
    labels_[index] = std::move(label);
    paint();
}

void bar_menu::move_bar(bool upwards)
{
    const auto count = labels_.size();
    for (std::size_t distance = 1; distance < count; ++distance) {
        const auto index = (selected_ + (upwards ? count - distance : distance)) % count;
        if (labels_[index] != menu_separator) {
            select(index);
            return;
        }
    }
}

void bar_menu::paint() const
{
    const int x = area_.x1 + style_.indent;
    auto index = first_shown_;
    for (int y = area_.y1 + 1; y < area_.y2 && index < labels_.size(); ++y, ++index) {
        const rect row{area_.x1 + 1, y, area_.x2 - 1, y};
        if (labels_[index] == menu_separator) {
            dfill(row, box::horizontal, on_background(color::yellow, style_.normal));
        } else {
            const auto col = index == selected_ ? style_.bar : style_.normal;
            dfill(row, ' ', col);
            dprint(x, y, col, std::string_view(labels_[index]).substr(0, area_.x2 - x));
        }
    }
}

std::optional<std::size_t> pick_from_menu(rect area, std::vector<std::string> labels, menu_style style)
{
    return bar_menu(area, std::move(labels), style).choose();
}

std::vector<std::string> labels_of(const std::vector<menu_entry>& entries)
{
    std::vector<std::string> labels(entries.size());
    std::ranges::transform(entries, labels.begin(), &menu_entry::label);
    return labels;
}

void run_menu(rect area, const std::vector<menu_entry>& entries)
{
    bar_menu menu(area, labels_of(entries));
    for (;;) {
        show_status("ESC - back");
        const auto choice = menu.choose();
        if (!choice)
            break;
        entries[*choice].action();
    }
    show_status();
}

void run_one_of(rect area, const std::vector<menu_entry>& entries)
{
    if (const auto choice = pick_from_menu(area, labels_of(entries)))
        entries[*choice].action();
}

} // namespace services
