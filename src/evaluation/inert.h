#pragma once

// Entry points that do nothing, and are meant to: there is no import, and a band that is left has nothing to
// keep.

#include "core/multibnd.h"

namespace evaluation {

inline void import_contest() {}
inline void disable_band(const core::definition& /*band*/) {}

} // namespace evaluation
