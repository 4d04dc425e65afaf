#pragma once

#include "core/qso_mask.h"

namespace dialogs {

/// Lets the operator narrow a mask that selects every QSO. There is no cancelling: Esc keeps what was
/// entered.
core::qso_mask query_qso_mask();

} // namespace dialogs
