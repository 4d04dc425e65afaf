#pragma once

// Files as older installations left them.

#include <string>
#include <string_view>
#include <vector>

namespace support {

struct listed_station {
    /// Empty for a deleted record.
    std::string call;
    std::string locator;
    std::string info;
};

/// A STATIONS.QX in the "SYS" layout.
std::string sys_list(const std::vector<listed_station>& stations);

/// The contest file as version 1 would have held it.
std::string first_version_of(std::string_view log_contents);

} // namespace support
