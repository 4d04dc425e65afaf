#pragma once

#include "core/secmem.h"
#include "services/colors.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The KEY=value lines of a configuration file. Keys match in any case, and the first line with a key wins.
/// Every getter returns its default for a key that is missing or whose value makes no sense.
class config {
public:
    /// No keys at all.
    config() = default;
    explicit config(std::string_view file_contents);

    std::optional<std::string> get_str(std::string_view key) const;
    /// 1, ON, YES, AN, JA or 0, OFF, NO, AUS, NEIN.
    bool get_bool(std::string_view key, bool def) const;
    /// Decimal, or hexadecimal behind "$" or "0x".
    std::uint16_t get_int(std::string_view key, std::uint16_t def) const;
    /// A number, or "foreground,background" by name.
    attribute get_color(std::string_view key, attribute def) const;

    /// Gives the lines back to the heap once the settings are read; no key is set afterwards.
    void free_config();

private:
    /// Without blanks and quotes, the key in upper case.
    core::guarded_vector<std::string> cfg_line;
};

/// None if the file can't be opened.
std::optional<config> read_config(std::string_view name);

} // namespace services
