/*
 * Serves the EMS calls from one file in memory that stands for the board. A page is a number from
 * 0 to 511, the index of a 16 KB piece of that file, and it is either in free_pages_ or in the
 * list of one handle. call() looks for an entry in faults first and goes to dispatch() only
 * without one. Mapping lays a piece of the file over part of the frame, so that nothing has to be
 * copied.
 */
#include "platform/memory/ems_driver.h"

#include "platform/memory/arena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <numeric>

namespace platform {
namespace {

constexpr std::uint8_t ems_version = 0x40;
constexpr std::uint16_t frame_segment = 0xE000;
constexpr std::uint16_t total_pages = 512;
constexpr std::size_t most_handles = 64;

} // namespace

ems_driver::ems_driver(const address_space& first_megabyte)
    : frame_(first_megabyte.at(frame_segment)), board_(::memfd_create("expanded memory", MFD_CLOEXEC)),
      free_pages_(total_pages)
{
    std::iota(free_pages_.begin(), free_pages_.end(), 0);
    std::memcpy(first_megabyte.at(segment) + name_offset, device_name.data(), device_name.size());
    // MAP_FIXED needs addresses and file offsets that are multiples of the host's page, so that
    // page must divide 0x4000: 4096 does, 65536 does not.
    const bool host_pages_fit = page_size % static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) == 0;
    if (!host_pages_fit || ::ftruncate(board_, total_pages * page_size) != 0)
        faults[get_status] = faults[map_page] = status::hardware_fault;
}

ems_driver::~ems_driver()
{
    ::close(board_);
}

void ems_driver::call(registers& cpu)
{
    const auto fault = faults.find(high_byte(cpu.ax));
    const auto result = fault != faults.end() ? fault->second : dispatch(cpu);
    cpu.ax = make_word(static_cast<std::uint8_t>(result), low_byte(cpu.ax));
}

ems_driver::status ems_driver::dispatch(registers& cpu)
{
    switch (high_byte(cpu.ax)) {
    case get_status: return status::ok;
    case get_page_frame: cpu.bx = frame_segment; return status::ok;
    case count_pages:
        cpu.bx = static_cast<std::uint16_t>(free_pages_.size());
        cpu.dx = total_pages;
        return status::ok;
    case allocate: return allocate_pages(cpu);
    case map_page: return map_into_frame(cpu.dx, cpu.bx, low_byte(cpu.ax));
    case release: return release_pages(cpu.dx);
    // call() then puts the status over the high byte, and the version stays in AL.
    case get_version: cpu.ax = ems_version; return status::ok;
    default: return status::invalid_function;
    }
}

ems_driver::status ems_driver::allocate_pages(registers& cpu)
{
    const auto count = cpu.bx;
    if (count == 0)
        return status::zero_pages;
    if (count > free_pages_.size())
        return count > total_pages ? status::more_than_exists : status::more_than_is_free;
    if (handles_.size() == most_handles)
        return status::out_of_handles;
    cpu.dx = unused_handle(handles_);
    // Pages come off the end of the list: the first request for 2 gets 510 and 511, and its
    // logical page 1 lies at 511 * 0x4000 in the file.
    handles_[cpu.dx].assign(free_pages_.end() - count, free_pages_.end());
    free_pages_.resize(free_pages_.size() - count);
    return status::ok;
}

ems_driver::status ems_driver::map_into_frame(std::uint16_t handle, std::uint16_t logical, int physical)
{
    const auto entry = handles_.find(handle);
    if (entry == handles_.end())
        return status::invalid_handle;
    if (logical >= entry->second.size())
        return status::invalid_logical_page;
    if (physical >= frame_pages)
        return status::invalid_physical_page;
    // The new page replaces whatever this part of the frame showed; the bytes of the old one stay
    // in the file.
    const void* const mapping =
        ::mmap(frame_ + physical * page_size, page_size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED,
               board_, static_cast<off_t>(entry->second[logical] * page_size));
    return mapping != MAP_FAILED ? status::ok : status::hardware_fault;
}

ems_driver::status ems_driver::release_pages(std::uint16_t handle)
{
    const auto entry = handles_.extract(handle);
    if (!entry)
        return status::invalid_handle;
    free_pages_.insert(free_pages_.end(), entry.mapped().begin(), entry.mapped().end());
    return status::ok;
}

} // namespace platform
