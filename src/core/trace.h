#pragma once

#include <optional>
#include <string_view>

namespace core {

/// Starts an empty trace file, in the program directory unless the name has a directory of its own.
/// Without a name, or with one that can't be created, the trace is off.
void start_log(std::optional<std::string_view> name);

/// Appends "module: message". The file is closed after every line, so a halt loses nothing.
[[gnu::format(printf, 2, 3)]] void error_log(const char* module, const char* pattern, ...);

} // namespace core
