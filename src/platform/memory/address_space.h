#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr std::size_t paragraph_size = 16;

/// The first megabyte, addressed by segment and offset.
class address_space {
public:
    address_space();
    ~address_space();
    address_space(const address_space&) = delete;
    address_space& operator=(const address_space&) = delete;

    std::byte* at(std::uint16_t segment) const { return bytes_ + segment * paragraph_size; }

    /// 0 for a pointer that lies outside.
    std::uint16_t segment_of(const void* pointer) const;

    /// The segment in the high word, the offset in the low one. The program's own data lie outside the
    /// megabyte; they all get one address, which stands for the pointer that was last asked about.
    std::uint32_t far_address(const void* pointer);

    /// Null unless all the bytes lie within the megabyte, or the address is that of the program's data.
    std::byte* resolve(std::uint32_t address, std::uint32_t length) const;

private:
    std::byte* bytes_;
    std::byte* program_data_ = nullptr;
};

} // namespace platform
