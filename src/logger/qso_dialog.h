#pragma once

#include "core/records.h"
#include "logger/mode.h"

#include <optional>

namespace logger {

/// Lets the operator change a QSO's time, callsign, reports and locator; its score is left as it was.
/// None if the dialog is abandoned, or after a box has said that the input is invalid.
std::optional<core::qso> edit_qso(const core::qso& contact, mode qso_mode);

} // namespace logger
