#pragma once

// Entry points that are meant to do nothing.

namespace maps {

void do_mem_stat();

} // namespace maps
