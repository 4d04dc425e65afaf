#pragma once

#include <string_view>

namespace services {

/// The letter in plain Latin letters, as a reader of its script would spell it: "Zh" for Ж, "Th" for Θ, "L"
/// for Ł. Empty for a character of another script, or for one that is no letter.
std::string_view latin_spelling(char32_t letter);

/// Whether it is a Greek letter, which code page 437 has only some of, as symbols of mathematics.
bool is_greek(char32_t letter);

} // namespace services
