/*
 * Keeps monitored lines in a fixed number of slots, with `comm_write` going round and overwriting
 * the oldest.
 */
#include "services/comm_ring.h"

#include "core/text.h"

namespace services {

void comm_init(comm_ring& ring, std::uint16_t lines)
{
    if (!ring.comm_buf.empty())
        return;
    ring = {.comm_lines = lines};
    ring.comm_buf.resize(lines);
}

void comm_printf(comm_ring& ring, const char* pattern, ...)
{
    if (ring.comm_buf.empty())
        return;
    va_list values;
    va_start(values, pattern);
    ring.comm_buf[ring.comm_write] = core::vformat(pattern, values);
    va_end(values);
    // With 100 lines, slot 99 is followed by 0. A ring of no lines has returned above, so the
    // divisor is not zero.
    ring.comm_write = static_cast<std::uint16_t>((ring.comm_write + 1) % ring.comm_lines);
}

void comm_end(comm_ring& ring)
{
    ring = {};
}

} // namespace services
