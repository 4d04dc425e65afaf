#pragma once

#include "platform/console/terminal_codes.h"

#include <cstdint>
#include <string>

namespace platform {

/// What makes the terminal write in a text attribute, as nearly as its colours allow, whatever it wrote in
/// before. `blink` tells whether bit 7 blinks or brightens the background.
std::string attribute_code(const terminal_codes& codes, std::uint8_t attribute, bool blink);

} // namespace platform
