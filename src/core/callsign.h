#pragma once

#include <string>
#include <string_view>

namespace core {

constexpr std::size_t longest_prefix = 3;
constexpr std::size_t longest_addition = 2;

/// OE/DL1ABC/P is {"OE", "DL1ABC", "P"}.
struct call_parts {
    std::string prefix;
    /// The bare call: 4 to 12 characters, or empty if the callsign is not valid.
    std::string call;
    /// The addition.
    std::string add;

    /// The parts joined with slashes.
    std::string full() const;
    /// The part that tells the country.
    const std::string& country_part() const { return prefix.empty() ? call : prefix; }

    bool operator==(const call_parts&) const = default;
};

call_parts splitcall(std::string_view rawcall);

/// The callsign without an addition that says nothing of the place: only a single digit stays.
std::string make_norm_call(std::string_view call);

} // namespace core
