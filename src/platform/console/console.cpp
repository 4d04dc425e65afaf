/*
 * Connects a window or a terminal and, only once that has worked, gives the PC its audio speaker;
 * otherwise the obstacle is reported.
 */
#include "platform/console/console.h"

#include "platform/console/audio.h"
#include "platform/console/terminal.h"
#include "platform/console/window.h"
#include "platform/pc.h"
#include "platform/process.h"

namespace platform {
namespace {

/// What stands in the way, if anything.
std::optional<std::string> connect_display(const std::string& choice)
{
    // A result means failure here: the terminal is tried only if the window has an obstacle, and
    // then the terminal's answer alone counts.
    if (choice.empty())
        return connect_window() ? connect_terminal() : std::nullopt;
    if (choice == "window")
        return connect_window();
    if (choice == "terminal")
        return connect_terminal();
    return "TARVOLIN_DISPLAY must be \"window\" or \"terminal\".";
}

} // namespace

bool connect_console()
{
    const auto obstacle = connect_display(environment("TARVOLIN_DISPLAY").value_or(""));
    if (obstacle)
        report_failure(*obstacle);
    else
        pc().speaker = &audio_speaker();
    return !obstacle;
}

} // namespace platform
