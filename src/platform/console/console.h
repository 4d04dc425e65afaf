#pragma once

namespace platform {

/// Gives the PC its real display, keyboard and speaker: the window or the terminal, as TARVOLIN_DISPLAY
/// chooses. Without a usable one it says so in one line on standard error and returns false.
[[nodiscard]] bool connect_console();

} // namespace platform
