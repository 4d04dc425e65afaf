#pragma once

// Changes to a logged QSO, given by its index. Each asks what it has to ask, and is on the disk before it
// shows. One that can't be written changes nothing.

#include "logger/workspace.h"

namespace logger {

/// The edit dialog.
void change_qso(workspace& work, std::size_t index);

/// Takes the QSO's points away or gives them back. The newest QSO is deleted instead.
/// True if it has become valid again.
bool toggle_or_delete_qso(workspace& work, std::size_t index);

} // namespace logger
