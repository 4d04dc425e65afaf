#pragma once

// Text in memory, in files and on the screen is code page 437. The source and the host speak UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The picture that a PC shows for the code. Never a control character; NUL is a blank.
char32_t to_unicode(std::uint8_t code);

/// The code that shows the character, if the PC has it. ASCII, its control characters too, stays as it is.
std::optional<std::uint8_t> to_cp437(char32_t character);

/// UTF-8 as code page 437, with '?' for what the PC lacks. Bytes that are not UTF-8 stay as they are.
std::string cp437(std::string_view host_text);

/// Code page 437 as UTF-8, safe to send to a terminal.
std::string utf8(std::string_view dos_text);

bool is_utf8(std::string_view bytes);

/// A character of UTF-8 text and the bytes it takes.
struct decoded {
    char32_t character;
    std::size_t length;
};

/// The first character of the text, which is not empty; none where its first bytes are not UTF-8.
std::optional<decoded> decode_first(std::string_view bytes);

/// A path or command-line word in either encoding as UTF-8, safe to send to a terminal.
std::string printable(std::string_view name);

/// Upper case for a to z; DOS knows no more about case than that.
char upper(char character);
std::string upper(std::string_view text);

} // namespace platform
