#pragma once

// Where the other station is. Both do nothing for a QSO without a locator.

#include "logger/workspace.h"

namespace logger {

/// Shows the path to it on the map, if the adapter has graphics.
void show_on_map(const workspace& work, const core::qso& contact);

/// Turns the antenna to it, if there is a rotor and a direction to turn it in.
void turn_antenna(const workspace& work, const core::qso& contact);

} // namespace logger
