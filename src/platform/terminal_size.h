#pragma once

#include "platform/display.h"

#include <optional>

namespace platform {

/// The columns and rows of the terminal that the program runs in, even if its output goes into a pipe.
/// None if there is no terminal or it does not know its size, as on a serial line.
std::optional<video_mode> terminal_size();

/// The same for the terminal open on this descriptor.
std::optional<video_mode> terminal_size_of(int descriptor);

} // namespace platform
