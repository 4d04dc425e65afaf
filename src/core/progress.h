#pragma once

#include <cstddef>
#include <functional>

namespace core {

/// Told how far a long operation has come.
using progress = std::function<void(std::size_t done, std::size_t total)>;

inline void no_progress(std::size_t /*done*/, std::size_t /*total*/) {}

} // namespace core
