/*
 * Puts the DOS, XMS and EMS handlers behind functions that take the registers by value and return
 * the changed copy. They all work on the one memory_system from memory(), and where a driver has
 * been taken away they answer in its place or leave the registers alone.
 */
#include "platform/memory/memory_system.h"

#include <memory>

namespace platform {
namespace {

void xms_entry_point(registers& cpu)
{
    if (memory().xms)
        memory().xms->call(cpu);
    else
        cpu.ax = 0;
}

} // namespace

memory_system& memory()
{
    // Never destroyed, so that other statics may still use their blocks at exit.
    static auto& instance = *new memory_system;
    return instance;
}

void reset_memory()
{
    auto* const place = &memory();
    // The new system is built at the address of the old one, so the reference kept in memory()
    // still leads to it.
    std::destroy_at(place);
    std::construct_at(place);
}

registers int21(registers cpu)
{
    memory().dos.call(cpu);
    return cpu;
}

registers int2f(registers cpu)
{
    if (memory().xms && cpu.ax == xms_driver::installation_check)
        cpu.ax = make_word(high_byte(cpu.ax), xms_driver::installed);
    else if (memory().xms && cpu.ax == xms_driver::get_entry_point)
        cpu.es_bx = xms_entry_point;
    return cpu;
}

registers int67(registers cpu)
{
    if (memory().ems)
        memory().ems->call(cpu);
    else
        cpu.ax = make_word(static_cast<std::uint8_t>(ems_driver::status::software_fault));
    return cpu;
}

std::uint16_t int67_segment()
{
    return memory().ems ? ems_driver::segment : 0;
}

} // namespace platform
