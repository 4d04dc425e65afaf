#pragma once

// Every way PREFIXES.QX can fail to give a country, for the programs that count countries.

#include "support/station_directory.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct unusable_table {
    /// Puts it in place of the table there is.
    std::function<void(const station_directory&)> make;
    /// What the box says of it.
    const char* said;
};

/// Missing, a directory, empty, comments alone, countries that name no prefix, cut before its last END., and
/// another file taken for it, such as a log or a text; the last two are made from the table and the other
/// file given.
std::vector<unusable_table> unusable_prefix_tables(std::string_view sound_table, std::string_view other_file);

} // namespace support
