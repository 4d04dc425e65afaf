#pragma once

// Entry points that are meant to do nothing.

namespace services {

inline void comm_output() {}

} // namespace services
