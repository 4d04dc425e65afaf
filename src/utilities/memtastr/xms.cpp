/*
 * Wraps the calls to the XMS driver: query, allocate, release and move. Each goes through
 * call_driver(), which puts the function number in AX and jumps to the entry point in xms_service.
 * The two copy functions differ only in which side is an XMS handle and which is ordinary memory,
 * and both end in move(), which uses the one shared request block.
 */
#include "memtastr.h"
#include "platform/memory/memory_system.h"

namespace memtastr {
namespace {

using platform::high_byte;
using platform::low_byte;
using platform::registers;
using platform::xms_driver;

// The driver reads this block straight from memory, so padding between the fields would shift the
// handles and offsets.
static_assert(sizeof(xms_cb) == 16);

/// Without a driver it fails.
registers call_driver(xms_driver::function function, registers cpu = {})
{
    // The zeroed registers read as a failure: with AX at 0, xms_alloc() returns 0 and
    // xms_get_free() reports no memory.
    if (xms_service == nullptr)
        return {};
    cpu.ax = platform::make_word(function);
    xms_service(cpu);
    return cpu;
}

// With handle 0 an XMS driver takes the offset as segment:offset, so the conventional side of a
// move needs this form.
std::uint32_t far_address(const void* pointer)
{
    return platform::memory().first_megabyte.far_address(pointer);
}

void move(const xms_cb& request)
{
    block = request;
    // XMS moves only even lengths. A request for 7 bytes moves 8, so both sides need room for the
    // extra one.
    block.size += block.size % 2;
    call_driver(xms_driver::move, {.ds_si = &block});
}

} // namespace

xms_ib xms_info()
{
    if (!xms_inst)
        return {};
    const auto largest = xms_get_free();
    const auto cpu = call_driver(xms_driver::get_version);
    return {true, use_xms, largest, high_byte(cpu.ax), low_byte(cpu.ax), high_byte(cpu.bx), low_byte(cpu.bx)};
}

std::uint16_t xms_get_free()
{
    trace_msg("xms_get_free()", "Called");
    return call_driver(xms_driver::query_free).ax;
}

std::uint16_t xms_alloc(std::uint16_t kilobytes)
{
    constexpr const char* operation = "_xms_alloc()";
    trace_msg(operation, "Called");
    const auto cpu = call_driver(xms_driver::allocate, {.dx = kilobytes});
    // The driver reports failure with AX = 0, and DX holds the handle only on success.
    if (cpu.ax == 0) {
        trace_msg(operation, "Error!");
        return 0;
    }
    trace_msg(operation, "Handle = %d", cpu.dx);
    return cpu.dx;
}

void xms_free(std::uint16_t handle)
{
    trace_msg("_xms_free()", "Called, handle = %d", handle);
    call_driver(xms_driver::release, {.dx = handle});
}

void xms_moveto(const void* source, std::uint16_t handle, std::uint32_t offset, std::uint32_t size)
{
    trace_msg("_xms_moveto()", "Called");
    move({.size = size, .src_ofs = far_address(source), .dest_handle = handle, .dest_ofs = offset});
}

void xms_movefrom(std::uint16_t handle, std::uint32_t offset, void* destination, std::uint32_t size)
{
    trace_msg("_xms_movefrom()", "Called");
    move({.size = size, .src_handle = handle, .src_ofs = offset, .dest_ofs = far_address(destination)});
}

} // namespace memtastr
