#pragma once

#include <string_view>

namespace platform {

/// The DOS device PRN.
constexpr int standard_printer = 1;

/// Sends the bytes, unchanged, to LPT1, LPT2 or LPT3: the file or device that TARVOLIN_LPT1 and so on name.
/// LPT1 defaults to LPT1.PRN in the program directory. Files are appended to.
/// False if there is no such port or not all bytes were taken.
[[nodiscard]] bool send_to_printer(int port, std::string_view bytes);

} // namespace platform
