#include "platform/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

std::optional<video_mode> terminal_size()
{
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
        winsize size{};
        if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
            return video_mode{.columns = size.ws_col, .rows = size.ws_row};
    }
    return std::nullopt;
}

} // namespace platform
