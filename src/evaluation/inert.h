#pragma once

// Entry points that do nothing, and are meant to.

namespace evaluation {

inline void import_contest() {}

} // namespace evaluation
