/*
 * Gets and releases conventional memory through DOS interrupt 21h. The outer pair works with
 * pointers and keeps the count of live blocks; the inner pair works with segments and leaves that
 * count alone.
 */
#include "memtastr.h"
#include "platform/memory/memory_system.h"

namespace memtastr {

using platform::dos_memory;
using platform::paragraph_size;

void* lowalloc(std::uint32_t bytes)
{
    // Rounds up, so 17 bytes take 2 paragraphs. The sum is made in 64 bits because it could
    // overflow 32.
    const auto paras = (std::uint64_t{bytes} + paragraph_size - 1) / paragraph_size;
    if (paras > UINT16_MAX)
        return nullptr;
    const auto segment = _xdosalloc(static_cast<std::uint16_t>(paras));
    if (segment == 0)
        return nullptr;
    ++alloc_counter;
    return platform::memory().first_megabyte.at(segment);
}

void lowfree(void* pointer)
{
    if (pointer == nullptr)
        return;
    // DOS knows a block by its segment, so the pointer must be the one lowalloc() gave.
    _xdosfree(platform::memory().first_megabyte.segment_of(pointer));
    --alloc_counter;
}

std::uint16_t low_get_free()
{
    // DOS tells only when it is asked for too much.
    return platform::int21({.ax = dos_memory::allocate, .bx = UINT16_MAX}).bx;
}

std::uint16_t _xdosalloc(std::uint16_t paras)
{
    const auto cpu = platform::int21({.ax = dos_memory::allocate, .bx = paras});
    trace_msg("_xdosalloc()", "%d paragraphs allocated at %X", paras, cpu.ax);
    // With carry set, AX holds an error code and not a segment.
    return cpu.carry ? 0 : cpu.ax;
}

void _xdosfree(std::uint16_t segment)
{
    trace_msg("_xdosfree()", "Freeing memory at %X.", segment);
    platform::int21({.ax = dos_memory::release, .es = segment});
    trace_msg("_xdosfree()", "OK!");
}

} // namespace memtastr
