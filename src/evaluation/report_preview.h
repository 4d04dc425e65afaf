#pragma once

#include <string_view>

namespace evaluation {

/// Shows the report as it comes back from a temporary file; Up and Down scroll, Esc ends.
void do_preview(std::string_view report);

} // namespace evaluation
