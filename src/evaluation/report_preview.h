#pragma once

#include <string_view>

namespace evaluation {

/// Shows the contents of a report file; Up and Down scroll, Esc ends.
void do_preview(std::string_view report);

} // namespace evaluation
