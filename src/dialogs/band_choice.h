#pragma once

#include "core/multibnd.h"

#include <optional>

namespace dialogs {

/// Lets the operator choose a band, those that were not found too, shown in brackets, so that the caller can
/// say why one of them can't be worked on. Its index, or none for Esc.
std::optional<std::size_t> select_band(const core::contest& current);

} // namespace dialogs
