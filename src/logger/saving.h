#pragma once

#include "logger/workspace.h"

namespace logger {

/// Numbers the QSO being entered ("akt": aktuell), writes it to the disk and only then counts and shows it.
/// False, with nothing changed, if it is not complete or a box has said why it can't be saved.
[[nodiscard]] bool save_akt_qso(workspace& work);

/// Clears it for the next one, and lists all QSOs again.
void kill_akt_qso(workspace& work);

} // namespace logger
