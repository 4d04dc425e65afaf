#pragma once

#include "logger/workspace.h"

#include <functional>

namespace logger {

/// Lets the operator browse and correct the active band's QSOs, if it has any, in the list on the logging
/// screen. `redraw` brings that screen back after the banner.
void do_qso_edit(workspace& work, const std::function<void()>& redraw);

} // namespace logger
