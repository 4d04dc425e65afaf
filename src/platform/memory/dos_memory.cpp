/*
 * Serves the DOS memory calls from two arenas that count in paragraphs. call() passes the
 * registers to dispatch(), which goes by the whole of AX, and turns the returned error into the
 * carry and an error code. Upper memory is tried only while the link is on and conventional memory
 * has no fitting gap.
 */
#include "platform/memory/dos_memory.h"

namespace platform {
namespace {

/// The paragraphs that DOS keeps in front of every block.
constexpr unsigned control_block = 1;

} // namespace

void dos_memory::call(registers& cpu)
{
    const auto result = dispatch(cpu);
    cpu.carry = result != error::none;
    if (cpu.carry)
        cpu.ax = static_cast<std::uint16_t>(result);
}

dos_memory::error dos_memory::dispatch(registers& cpu)
{
    if (cpu.ax == allocate)
        return allocate_block(cpu);
    if (cpu.ax == release)
        return release_block(cpu.es);

    if (cpu.ax == get_version)
        cpu.ax = version;
    else if (cpu.ax == get_umb_link && version >= umb_version)
        cpu.ax = umb_link ? 1 : 0;
    else if (cpu.ax == set_umb_link && version >= umb_version)
        umb_link = cpu.bx != 0;
    else
        return error::invalid_function;
    return error::none;
}

dos_memory::error dos_memory::allocate_block(registers& cpu)
{
    // The piece includes the control block, and the caller gets the segment after it: with all
    // memory free, BX = 0x10 takes 0x11 paragraphs at 0x1000 and returns 0x1001.
    auto start = conventional_.allocate(control_block + cpu.bx);
    if (!start && umb_link)
        start = upper_.allocate(control_block + cpu.bx);
    if (start) {
        cpu.ax = static_cast<std::uint16_t>(*start + control_block);
        return error::none;
    }
    // With control_block among the gaps, the subtraction can't go below 0 when nothing is free.
    const auto gap =
        std::max({conventional_.largest_gap(), umb_link ? upper_.largest_gap() : 0, control_block});
    cpu.bx = static_cast<std::uint16_t>(gap - control_block);
    return error::out_of_memory;
}

dos_memory::error dos_memory::release_block(std::uint16_t segment)
{
    const unsigned start = segment - control_block;
    return conventional_.release(start) || upper_.release(start) ? error::none : error::invalid_block;
}

} // namespace platform
