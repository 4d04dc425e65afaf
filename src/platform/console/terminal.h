#pragma once

#include <optional>
#include <string>

namespace platform {

/// Makes the terminal the PC's display: a text-only adapter of 80 columns and as many rows as it has.
/// If it is missing or unfit, the result says so in one line, for the operator.
[[nodiscard]] std::optional<std::string> connect_terminal();

} // namespace platform
