#pragma once

#include <optional>
#include <string>

namespace platform {

/// Makes a window the PC's display: a VGA. It appears when the screen is first shown.
/// If there can be none, the result says why in one line, for the operator.
[[nodiscard]] std::optional<std::string> connect_window();

} // namespace platform
