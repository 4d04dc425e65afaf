#pragma once

// The terminal device: that of standard input and output, or else the controlling terminal, so that standard
// output can go to a file. Once taken, it is given back however the program ends or is stopped, and what goes
// to standard error is held until then.

#include "platform/display.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform::tty {

/// Once, first. False if there is no terminal.
bool open();

std::optional<video_mode> size();

/// Once, before the rest: what to send when the terminal is taken and when it is given back.
void prepare(std::string enter, std::string leave);

/// Makes every key arrive at once and unchanged, Ctrl-C too. Keys typed earlier are kept.
void take();
void give_back();

/// Whether the terminal was resized, or the program stopped and resumed, since take(). It may then show
/// anything, and must be taken again.
bool was_disturbed();

void write(std::string_view bytes);

/// What has been typed. Empty after the time-out or a disturbance. A hang-up ends the program.
std::string read(std::optional<std::chrono::milliseconds> timeout);

} // namespace platform::tty
