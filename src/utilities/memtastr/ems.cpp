/*
 * Talks to the EMS driver through interrupt 67h. Nearly all calls go through one helper that
 * checks the status, and any failure clears the shared flag that the information query looks at
 * first. The other functions don't test that flag themselves.
 */
#include "memtastr.h"
#include "platform/memory/memory_system.h"

namespace memtastr {
namespace {

using platform::ems_driver;
using platform::high_byte;
using platform::make_word;
using platform::registers;

constexpr int kilobytes_per_page = ems_driver::page_size / 1024;

/// A failure is traced and switches EMS off.
std::optional<registers> call_driver(const char* operation, registers request)
{
    const auto cpu = platform::int67(request);
    // The driver returns its status in AH, and 0 is success. Only then do the other registers hold
    // results.
    if (high_byte(cpu.ax) == 0)
        return cpu;
    trace_msg(operation, "EMS Error: %X", high_byte(cpu.ax));
    ems_inst = false;
    return std::nullopt;
}

} // namespace

ems_ib ems_info()
{
    if (!ems_inst)
        return {};
    // `inst` stays true here even if ems_get_free() fails and clears ems_inst; `free` is then 0.
    // Otherwise 100 free pages give 1600 KB.
    ems_ib info{.inst = true,
                .used = use_ems,
                .free = static_cast<std::uint16_t>(ems_get_free() * kilobytes_per_page),
                .startseg = platform::memory().first_megabyte.segment_of(ems_frame.front())};
    // The trace knows the library's operations by name, and this call is none of them: its failure only
    // switches EMS off.
    const auto cpu = platform::int67({.ax = make_word(ems_driver::get_version)});
    if (high_byte(cpu.ax) != 0) {
        ems_inst = false;
        return info;
    }
    const auto version = platform::low_byte(cpu.ax);
    // The version is BCD with one digit in each half: 0x40 is 4 and 0, version 4.0.
    info.ver_hi = static_cast<std::uint8_t>(version >> 4);
    info.ver_lo = static_cast<std::uint8_t>(version & 0x0F);
    return info;
}

std::uint16_t ems_get_free()
{
    constexpr const char* operation = "_ems_get_free()";
    trace_msg(operation, "Called");
    const auto cpu = call_driver(operation, {.ax = make_word(ems_driver::count_pages)});
    // A result of 0 can mean no free page or a failed call; ems_inst tells them apart.
    return cpu ? cpu->bx : 0;
}

std::uint16_t ems_alloc(std::uint16_t pages)
{
    constexpr const char* operation = "_ems_alloc()";
    trace_msg(operation, "Called");
    const auto cpu = call_driver(operation, {.ax = make_word(ems_driver::allocate), .bx = pages});
    if (!cpu)
        return 0;
    trace_msg(operation, "Handle = %d", cpu->dx);
    return cpu->dx;
}

void ems_setmap(std::uint16_t handle, std::uint16_t logical, std::uint8_t physical)
{
    constexpr const char* operation = "_ems_setmap()";
    trace_msg(operation, "Called");
    // The physical page goes in AL, beside the function number in AH. There is no return value, so
    // a caller sees a failure only in the trace and in ems_inst.
    call_driver(operation, {.ax = make_word(ems_driver::map_page, physical), .bx = logical, .dx = handle});
}

void ems_free(std::uint16_t handle)
{
    constexpr const char* operation = "_ems_free()";
    trace_msg(operation, "Called, handle = %d", handle);
    call_driver(operation, {.ax = make_word(ems_driver::release), .dx = handle});
}

} // namespace memtastr
