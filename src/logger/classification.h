#pragma once

#include "logger/workspace.h"

#include <string_view>

namespace logger {

/// Hands an item of the entry line to the first handler whose shape it has; "C:" and "L:" before it force a
/// callsign and a locator. An item that is nothing is dropped.
void take_item(workspace& work, std::string_view item);

} // namespace logger
