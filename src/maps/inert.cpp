#include "maps/inert.h"

namespace maps {

void do_mem_stat() {}

} // namespace maps
