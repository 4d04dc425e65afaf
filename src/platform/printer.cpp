#include "platform/printer.h"

#include "platform/files.h"
#include "platform/process.h"

namespace platform {

bool send_to_printer(int port, std::string_view bytes)
{
    const auto target =
        environment("TARVOLIN_LPT" + std::to_string(port)).value_or(port == 1 ? "\\LPT1.PRN" : "");
    return port >= 1 && port <= 3 && !target.empty() && append_file(target, bytes);
}

} // namespace platform
