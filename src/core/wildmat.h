#pragma once

#include "core/secmem.h"

#include <string>
#include <string_view>

namespace core {

/// What each '*' of the pattern covered, from left to right.
using capture_list = guarded_vector<std::string>;

/// Whether the whole text matches the pattern, case and all: '*' is any run of characters, '?' any one,
/// "[A-C]" or "[^DF]" one of a set, and '\' takes the next character as it is.
/// The text may go on with a '/' where the pattern ends, so DL1ABC matches DL1ABC/P.
bool wildmat(std::string_view text, std::string_view pattern, capture_list* captures = nullptr);

} // namespace core
