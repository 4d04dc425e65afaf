#pragma once

#include "logger/workspace.h"

namespace logger {

/// The menu behind F10: statistics, maps, mode, sound, band, clock and the way out.
void do_menu(workspace& work);

/// Sets `shutdown` if the operator is sure.
void ask_to_quit(workspace& work);

} // namespace logger
