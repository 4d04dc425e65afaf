#pragma once

#include "core/multibnd.h"

#include <optional>

namespace dialogs {

/// Lets the operator choose one of the bands that were found. Its index, or none for Esc.
std::optional<std::size_t> select_band(const core::contest& current);

} // namespace dialogs
