#pragma once

#include "platform/memory/address_space.h"
#include "platform/memory/registers.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

/// An EMS 4.0 driver with 8 MB of expanded memory and 64 handles. Its pages are really mapped into the page
/// frame, so one that is mapped twice shows the same bytes in both places.
class ems_driver {
public:
    /// Values of AH. Every call leaves its status there.
    enum function : std::uint8_t {
        get_status = 0x40,
        get_page_frame = 0x41,
        count_pages = 0x42,
        allocate = 0x43,
        map_page = 0x44,
        release = 0x45,
        get_version = 0x46
    };

    enum class status : std::uint8_t {
        ok = 0,
        software_fault = 0x80,
        hardware_fault = 0x81,
        invalid_handle = 0x83,
        invalid_function = 0x84,
        out_of_handles = 0x85,
        more_than_exists = 0x87,
        more_than_is_free = 0x88,
        zero_pages = 0x89,
        invalid_logical_page = 0x8A,
        invalid_physical_page = 0x8B
    };

    static constexpr std::size_t page_size = 0x4000;
    static constexpr int frame_pages = 4;

    /// The driver's name stands at this offset of its segment.
    static constexpr std::uint16_t segment = 0x0200;
    static constexpr std::size_t name_offset = 10;
    static constexpr std::string_view device_name = "EMMXXXX0";

    explicit ems_driver(const address_space& first_megabyte);
    ~ems_driver();
    ems_driver(const ems_driver&) = delete;
    ems_driver& operator=(const ems_driver&) = delete;

    void call(registers& cpu);

    /// The functions that fail, and with what.
    std::map<std::uint8_t, status> faults;

private:
    using page_list = std::vector<std::uint16_t>;

    status dispatch(registers& cpu);
    status allocate_pages(registers& cpu);
    status map_into_frame(std::uint16_t handle, std::uint16_t logical, int physical);
    status release_pages(std::uint16_t handle);

    std::byte* frame_;
    /// The descriptor of the file in memory that holds all pages.
    int board_;
    page_list free_pages_;
    std::map<std::uint16_t, page_list> handles_;
};

} // namespace platform
