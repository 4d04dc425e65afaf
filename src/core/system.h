#pragma once

namespace core {

/// Whether the program runs in a DOS box of Windows, which sets the variable "windir".
bool is_windows();

/// Whether it runs in a DOS box of OS/2, which reports DOS 10 or later.
bool is_os2();

} // namespace core
