/*
 * Serves the XMS calls from blocks in ordinary host memory. call() lets dispatch() choose by AH
 * and puts a returned error into the registers. A block has two sides under one handle: a piece of
 * kilobytes_, which only keeps account of the free space, and a vector with the bytes.
 * move_bytes() gets both its pointers from resolve(), which takes handle 0 to mean the first
 * megabyte.
 */
#include "platform/memory/xms_driver.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::uint16_t xms_version = 0x0300;
constexpr std::uint16_t driver_revision = 0x0102;
constexpr std::size_t most_handles = 32;
constexpr std::size_t kilobyte = 1024;

// Copies the bytes out because the fields are packed, so a 32-bit one may be misaligned, and moves
// the pointer on to the next field.
template <class Number>
Number take_field(const char*& parameters)
{
    Number value;
    std::memcpy(&value, parameters, sizeof value);
    parameters += sizeof value;
    return value;
}

} // namespace

void xms_driver::call(registers& cpu)
{
    if (const auto result = dispatch(cpu); result != error::none) {
        cpu.ax = 0;
        cpu.bx = static_cast<std::uint8_t>(result);
    }
}

xms_driver::error xms_driver::dispatch(registers& cpu)
{
    const auto number = high_byte(cpu.ax);
    // Success is set beforehand, and the queries overwrite it; the function number has to be read
    // first.
    cpu.ax = 1;
    switch (number) {
    case get_version:
        cpu.ax = xms_version;
        cpu.bx = driver_revision;
        return error::none;
    case query_free: cpu.ax = static_cast<std::uint16_t>(kilobytes_.largest_gap()); return error::none;
    case allocate: return allocate_block(cpu);
    case release: return release_block(cpu.dx);
    case move: return move_bytes(cpu.ds_si);
    default: return error::invalid_function;
    }
}

xms_driver::error xms_driver::allocate_block(registers& cpu)
{
    if (blocks_.size() == most_handles)
        return error::out_of_handles;
    const auto size = cpu.dx;
    // An arena takes no piece of length 0, so an empty block gets a handle but no start, and
    // release_block() has no kilobytes to give back for it.
    const auto start = size > 0 ? kilobytes_.allocate(size) : std::nullopt;
    if (size > 0 && !start)
        return error::out_of_memory;
    cpu.dx = unused_handle(blocks_);
    blocks_[cpu.dx] = {start, std::vector<std::byte>(size * kilobyte)};
    return error::none;
}

xms_driver::error xms_driver::release_block(std::uint16_t handle)
{
    const auto entry = blocks_.extract(handle);
    if (!entry)
        return error::invalid_handle;
    if (const auto start = entry.mapped().start)
        kilobytes_.release(*start);
    return error::none;
}

xms_driver::error xms_driver::move_bytes(const void* parameters)
{
    const auto* fields = static_cast<const char*>(parameters);
    const auto length = take_field<std::uint32_t>(fields);
    const auto source_handle = take_field<std::uint16_t>(fields);
    // The statements must keep the order of the fields: length at byte 0, source handle at 4, its
    // offset at 6, destination handle at 10, its offset at 12.
    const auto* const source = resolve(source_handle, take_field<std::uint32_t>(fields), length);
    const auto destination_handle = take_field<std::uint16_t>(fields);
    auto* const destination = resolve(destination_handle, take_field<std::uint32_t>(fields), length);

    // Otherwise the handle 0 of a failed allocation would turn an offset into an address.
    if (source_handle == 0 && destination_handle == 0)
        return error::invalid_handle;
    if (length % 2 != 0)
        return error::invalid_length;
    if (source == nullptr)
        return error::invalid_source;
    if (destination == nullptr)
        return error::invalid_destination;
    // Both ranges may lie in the same block and overlap.
    std::memmove(destination, source, length);
    return error::none;
}

std::byte* xms_driver::resolve(std::uint16_t handle, std::uint32_t offset, std::uint32_t length)
{
    if (handle == 0)
        return first_megabyte_.resolve(offset, length);
    const auto entry = blocks_.find(handle);
    // The sum is 64 bits wide: in 32 bits, offset 0xFFFFFFFF with length 2 would wrap to 1 and
    // pass.
    if (entry == blocks_.end() || std::uint64_t{offset} + length > entry->second.bytes.size())
        return nullptr;
    return entry->second.bytes.data() + offset;
}

} // namespace platform
