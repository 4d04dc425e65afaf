#pragma once

#include "platform/memory/address_space.h"
#include "platform/memory/arena.h"
#include "platform/memory/registers.h"

#include <map>
#include <vector>

namespace platform {

/// An XMS 3.0 driver with 15 MB of extended memory and 32 handles.
class xms_driver {
public:
    /// Values of AH. A failed call leaves 0 in AX and its error code in BL.
    enum function : std::uint8_t {
        get_version = 0x00,
        query_free = 0x08,
        allocate = 0x09,
        release = 0x0A,
        move = 0x0B
    };

    /// Values of AX for the multiplex interrupt, and what AL says to the first if there is a driver.
    static constexpr std::uint16_t installation_check = 0x4300;
    static constexpr std::uint16_t get_entry_point = 0x4310;
    static constexpr std::uint8_t installed = 0x80;

    explicit xms_driver(const address_space& first_megabyte) : first_megabyte_(first_megabyte) {}

    void call(registers& cpu);

private:
    enum class error : std::uint8_t {
        none = 0,
        invalid_function = 0x80,
        out_of_memory = 0xA0,
        out_of_handles = 0xA1,
        invalid_handle = 0xA2,
        invalid_source = 0xA4,
        invalid_destination = 0xA6,
        invalid_length = 0xA7
    };

    struct extended_block {
        /// None for an empty block.
        std::optional<unsigned> start;
        std::vector<std::byte> bytes;
    };

    error dispatch(registers& cpu);
    error allocate_block(registers& cpu);
    error release_block(std::uint16_t handle);
    error move_bytes(const void* parameters);
    std::byte* resolve(std::uint16_t handle, std::uint32_t offset, std::uint32_t length);

    const address_space& first_megabyte_;
    arena kilobytes_{0, 15 * 1024};
    std::map<std::uint16_t, extended_block> blocks_;
};

} // namespace platform
