#pragma once

// Host names in a list of narrow rows, each shown so that the operator tells it from all the others.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// A host name and the cells it may fill.
struct name_in_cells {
    std::string_view name;
    std::size_t width;
};

/// What each name shows in code page 437, at most its width. A character that the PC lacks is spelled in
/// Latin letters where its script has a usual spelling, else shown as its code, as in "<65E5>"; where the
/// spelling makes two names alike, each character that the PC lacks shows as its code. A name too wide keeps
/// its beginning and its end, which holds the extension, and cuts where what tells it from every other name
/// shows; where no cut does, the place where it parts from the name most like it shows between two marks.
std::vector<std::string> fitted_names(std::span<const name_in_cells> names);

} // namespace services
