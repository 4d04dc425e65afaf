#pragma once

// The suite's binary files are packed and little-endian, whatever the host is.

#include "core/fixed_text.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// Reads fields one after the other. Beyond the end there are zeros and empty texts.
class byte_reader {
public:
    explicit byte_reader(std::string_view bytes) : rest_(bytes) {}

    std::size_t remaining() const { return rest_.size(); }

    std::string_view take(std::size_t count)
    {
        const auto bytes = rest_.substr(0, count);
        rest_.remove_prefix(bytes.size());
        return bytes;
    }

    std::uint8_t u8() { return number<std::uint8_t>(); }
    std::uint16_t u16() { return number<std::uint16_t>(); }
    std::uint32_t u32() { return number<std::uint32_t>(); }
    double f64() { return std::bit_cast<double>(number<std::uint64_t>()); }

private:
    template <class Number>
    Number number()
    {
        std::uint64_t value = 0;
        int shift = 0;
        for (const char byte : take(sizeof(Number))) {
            value |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return static_cast<Number>(value);
    }

    std::string_view rest_;
};

class byte_writer {
public:
    const std::string& bytes() const { return bytes_; }

    void put(std::string_view raw) { bytes_ += raw; }

    /// Cut to the width, or filled up to it with NUL.
    void text(std::string_view value, std::size_t width)
    {
        value = value.substr(0, width);
        bytes_.append(value).append(width - value.size(), '\0');
    }

    template <std::size_t Width>
    void text(const fixed_text<Width>& value)
    {
        bytes_.append(value.c_str(), Width);
    }

    /// The last `width` decimal digits, with leading zeros.
    void digits(std::uint32_t value, std::size_t width)
    {
        bytes_.append(width, '0');
        for (auto digit = bytes_.rbegin(); width > 0; --width, value /= 10)
            *digit++ = static_cast<char>('0' + value % 10);
    }

    void u8(std::uint8_t value) { number(value); }
    void u16(std::uint16_t value) { number(value); }
    void u32(std::uint32_t value) { number(value); }
    void f64(double value) { number(std::bit_cast<std::uint64_t>(value)); }

private:
    template <class Number>
    void number(Number value)
    {
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            bytes_ += static_cast<char>(value >> (8 * byte));
    }

    std::string bytes_;
};

} // namespace core
