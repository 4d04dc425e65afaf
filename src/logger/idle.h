#pragma once

#include "logger/workspace.h"
#include "platform/keyboard.h"

#include <functional>

namespace logger {

/// Brings the clock, the time of the QSO being entered, the last hour and the free memory up to date.
void updatetime(workspace& work);

/// Sleeps until a key comes, waking only for the clock and for the banner. If the banner has pushed the
/// screen away by then, `redraw` is called to bring it back.
platform::key wait_for_key(workspace& work, const std::function<void()>& redraw);

} // namespace logger
