/*
 * Maps one megabyte as the DOS address space and translates between host pointers and
 * segment:offset addresses. Data outside it goes by one fixed address, whose pointer far_address()
 * remembers for resolve().
 */
#include "platform/memory/address_space.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;
constexpr std::uint32_t program_data_address = 0x0800'0000;

} // namespace

// Mapped and not allocated, so that the EMS driver can map its pages into it.
address_space::address_space()
{
    void* const mapping =
        ::mmap(nullptr, megabyte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        std::abort();
    bytes_ = static_cast<std::byte*>(mapping);
}

address_space::~address_space()
{
    ::munmap(bytes_, megabyte);
}

std::uint16_t address_space::segment_of(const void* pointer) const
{
    // A pointer below the mapping wraps to a huge distance, so one comparison checks both ends.
    const auto distance =
        reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(bytes_);
    return distance < megabyte ? static_cast<std::uint16_t>(distance / paragraph_size) : 0;
}

std::uint32_t address_space::far_address(const void* pointer)
{
    const auto* const bytes = static_cast<const std::byte*>(pointer);
    if (const auto segment = segment_of(pointer))
        return std::uint32_t{segment} << 16 | static_cast<std::uint32_t>(bytes - at(segment));
    // Also reached from the first paragraph, whose segment is 0. Just the latest pointer is kept,
    // so an earlier one must be resolved before this.
    program_data_ = const_cast<std::byte*>(bytes);
    return program_data_address;
}

std::byte* address_space::resolve(std::uint32_t address, std::uint32_t length) const
{
    if (address == program_data_address)
        return program_data_;
    // FFFF:0010 starts at 0x100000, the very end, and gives null for any length but 0; addresses
    // don't wrap to the start.
    const std::uint64_t start = (address >> 16) * paragraph_size + (address & 0xFFFF);
    return start + length <= megabyte ? bytes_ + start : nullptr;
}

} // namespace platform
