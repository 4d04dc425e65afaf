/*
 * Recognises the DOS box by an environment variable for Windows and by the DOS version for OS/2.
 */
#include "core/system.h"

#include "platform/pc.h"
#include "platform/process.h"

namespace core {

bool is_windows()
{
    return platform::environment("windir").has_value();
}

bool is_os2()
{
    return platform::pc().dos_version >= 10;
}

} // namespace core
