/*
 * Probes the machine for UMBs, XMS and EMS and leaves what it finds in shared variables that the
 * other memory code relies on. xinit() tests the DOS version, then XMS, then EMS, each through its
 * own software interrupt. The XMS probe also stores the driver's entry point, and the EMS probe
 * the page addresses. xshutdown() hands dos_umb_link back to DOS, so it belongs after xinit().
 */
#include "memtastr.h"
#include "platform/memory/memory_system.h"

#include <cstring>

namespace memtastr {
namespace {

using platform::dos_memory;
using platform::ems_driver;
using platform::high_byte;
using platform::low_byte;
using platform::make_word;
using platform::xms_driver;

constexpr const char* starting = "xinit()";

bool dos_knows_umbs()
{
    // DOS returns the major version in AL, so the minor version in AH takes no part in the
    // comparison.
    return low_byte(platform::int21({.ax = dos_memory::get_version}).ax) >= dos_memory::umb_version;
}

void set_up_umbs(bool use_umb)
{
    trace_msg(starting, "DOS >= 4.00 found!");
    if (!use_umb) {
        trace_msg(starting, "No UMBs used!");
        return;
    }
    trace_msg(starting, "Set UMB Link");
    // The link state has to be read before the next call overwrites it with 1.
    dos_umb_link = low_byte(platform::int21({.ax = dos_memory::get_umb_link}).ax) != 0;
    platform::int21({.ax = dos_memory::set_umb_link, .bx = 1});
}

bool find_xms()
{
    trace_msg(starting, "Looking f\x81r XMS");
    if (low_byte(platform::int2f({.ax = xms_driver::installation_check}).ax) != xms_driver::installed)
        return false;
    trace_msg(starting, "XMS found");
    const auto entry_point = platform::int2f({.ax = xms_driver::get_entry_point}).es_bx;
    trace_msg(starting, "Getting XMS-Data");
    xms_service = entry_point;
    return true;
}

bool find_page_frame()
{
    // AH is 0 on success, and BX then holds the segment of the page frame. The pages follow one
    // another, so page 2 begins two page sizes after that segment.
    const auto cpu = platform::int67({.ax = make_word(ems_driver::get_page_frame)});
    if (high_byte(cpu.ax) != 0) {
        trace_msg(starting, "EMS error: %X", high_byte(cpu.ax));
        return false;
    }
    trace_msg(starting, "Pageframe = %X", cpu.bx);
    for (std::size_t page = 0; page < ems_frame.size(); ++page)
        ems_frame[page] = platform::memory().first_megabyte.at(cpu.bx) + page * ems_driver::page_size;
    return true;
}

bool find_ems()
{
    trace_msg(starting, "Looking for EMS");
    // An EMS driver is a DOS device whose header lies in the segment of the INT 67h vector. The
    // name is compared before the first call, since without a driver the vector need not lead to
    // code that can answer.
    const auto* const name =
        platform::memory().first_megabyte.at(platform::int67_segment()) + ems_driver::name_offset;
    if (std::memcmp(name, ems_driver::device_name.data(), ems_driver::device_name.size()) != 0) {
        trace_msg(starting, "EMS not found");
        return false;
    }
    trace_msg(starting, "Getting EMS-Data");
    if (high_byte(platform::int67({.ax = make_word(ems_driver::get_status)}).ax) != 0)
        return false;
    trace_msg(starting, "EMS OK");
    return find_page_frame();
}

} // namespace

void xinit(bool use_umb)
{
    trace_msg(starting, "Initializing...");
    if (dos_knows_umbs())
        set_up_umbs(use_umb);
    xms_inst = find_xms();
    ems_inst = find_ems();
}

void xshutdown()
{
    if (!dos_knows_umbs())
        return;
    trace_msg("xshutdown()", "Resetting UMB-link");
    platform::int21({.ax = dos_memory::set_umb_link, .bx = dos_umb_link});
}

} // namespace memtastr
