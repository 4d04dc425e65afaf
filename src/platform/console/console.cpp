#include "platform/console/console.h"

#include <cstdio>

namespace platform {

bool connect_console()
{
    std::fputs("This program needs a window system or a terminal.\n", stderr);
    return false;
}

} // namespace platform
