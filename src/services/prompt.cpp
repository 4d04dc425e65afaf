#include "services/prompt.h"

#include "services/egavga.h"
#include "services/window.h"

namespace services {

std::optional<std::string> ask_for_text(const prompt& window, std::string proposal)
{
    const auto covered = make_win(window.area, window.col);
    window.label.paint(window.col);
    const auto input = window.place.maxlen == longest_path ? input_path : input_string;
    const auto result = input(window.place, window.field_col, proposal);
    hide_cursor();
    return result != edit_result::esc ? std::optional(std::move(proposal)) : std::nullopt;
}

saved_screen make_page(caption title, attribute title_col, attribute col)
{
    auto covered = dsave(whole_screen());
    dfill(whole_screen(), ' ', col);
    dfill(whole_row(title.y), ' ', title_col);
    title.paint(title_col);
    return covered;
}

} // namespace services
