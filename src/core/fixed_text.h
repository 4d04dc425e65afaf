/*
 * Keeps short text in a zero-filled array inside the object, so that it needs no allocation. The
 * length is not stored: view() finds it again from the first NUL.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string_view>

namespace core {

template <class Text>
concept text_like = std::convertible_to<const Text&, std::string_view>;

/// A text field of `Width` bytes, its terminator included. What does not fit is cut off; the rest is NUL.
template <std::size_t Width>
class fixed_text {
public:
    static constexpr std::size_t capacity = Width - 1;

    constexpr fixed_text() = default;

    constexpr fixed_text(const text_like auto& source)
    {
        // The last byte is never written, so a terminator always remains: a width of 11 keeps at
        // most ten characters.
        const auto text = std::string_view(source).substr(0, capacity);
        std::ranges::copy(text.substr(0, text.find('\0')), characters_.begin());
    }

    constexpr const char* c_str() const { return characters_.data(); }
    constexpr std::string_view view() const { return c_str(); }
    constexpr operator std::string_view() const { return view(); }
    constexpr bool empty() const { return characters_.front() == '\0'; }
    constexpr std::size_t size() const { return view().size(); }

    // Compares the whole array, which works as all bytes behind the text are zero.
    constexpr bool operator==(const fixed_text&) const = default;
    constexpr bool operator==(const text_like auto& other) const { return view() == std::string_view(other); }

private:
    std::array<char, Width> characters_{};
};

} // namespace core
