#pragma once

// Entry points that do nothing on purpose.

#include <string_view>

namespace utilities {

/// VOXLIST's station lookup.
inline void find_call(std::string_view /*call*/) {}

} // namespace utilities
