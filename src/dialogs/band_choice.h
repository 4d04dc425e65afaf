#pragma once

#include "core/multibnd.h"

#include <optional>

namespace dialogs {

/// Lets the operator choose one of the bands that were found, or with `lost_too` any band, so that the
/// caller can say why one was not. Its index, or none for Esc.
std::optional<std::size_t> select_band(const core::contest& current, bool lost_too = false);

} // namespace dialogs
