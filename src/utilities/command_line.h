#pragma once

#include <string_view>

namespace utilities {

/// Whether the word begins with '-', or with '/' and is not the path of a log.
bool is_option(std::string_view word);

/// The exit code of a program whose whole result is what it has printed.
int exit_code_of_output();

} // namespace utilities
