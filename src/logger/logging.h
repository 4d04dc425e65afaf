#pragma once

#include "logger/workspace.h"

namespace logger {

/// The logger's main loop, on the band that is active and shown. Returns when the operator quits.
void do_logging(workspace& work);

} // namespace logger
