/*
 * Lists the contest's bands in a bar menu in their own order, so the row that is chosen is also
 * the band's index.
 */
#include "dialogs/band_choice.h"

#include "core/text.h"
#include "services/menu.h"

#include <algorithm>

namespace dialogs {

using namespace services;

std::optional<std::size_t> select_band(const core::contest& current)
{
    std::vector<std::string> names;
    for (const auto& def : current.bands)
        names.push_back(def.found ? def.band.c_str() : core::format("(%s)", def.band.c_str()));

    // Seven bands end the window at row 12, nine rows from row 4: two more than the names need. A
    // long list stops at lastline - 1.
    const int bottom = std::min(static_cast<int>(names.size()) + 5, lastline - 1);
    bar_menu menu({60, 4, 75, bottom}, std::move(names), {.title = " bands: ", .indent = 1});
    return menu.choose();
}

} // namespace dialogs
