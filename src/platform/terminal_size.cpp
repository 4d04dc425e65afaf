/*
 * Asks the kernel for the window size on standard output, then error, then input; the first that
 * has one wins, so a redirected stream does not hide the terminal.
 */
#include "platform/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

std::optional<video_mode> terminal_size()
{
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO})
        if (const auto size = terminal_size_of(descriptor))
            return size;
    return std::nullopt;
}

std::optional<video_mode> terminal_size_of(int descriptor)
{
    winsize size{};
    if (ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return std::nullopt;
    return video_mode{.columns = size.ws_col, .rows = size.ws_row};
}

} // namespace platform
