#pragma once

// The keys that lead through the programs' menus to an operation, for tests that try many operations alike.

#include "platform/keyboard.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace support {

/// Typed text and single keys, in turn.
using keys = std::vector<std::variant<std::string, platform::key>>;

/// Through menus, each time so many rows down, and on with the other keys.
keys menus(std::initializer_list<int> choices, const keys& then = {});

/// Past the welcome to the logger's menu, and down to the entry.
keys logger_menu(int rows_down, const keys& then);

} // namespace support
