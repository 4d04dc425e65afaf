#pragma once

// The built programs, run as from a shell. terminal_session.h is for those that take the screen.

#include "support/child_process.h"
#include "support/station_directory.h"

#include <string>
#include <string_view>

namespace support {

/// Puts all built programs into the directory, which becomes their program directory: "./tarvolin".
void install_programs(const station_directory& station);

/// The programs and all of data/, as a new station has them.
void install_station(const station_directory& station);

struct command_setup {
    /// All of standard input.
    std::string input;
    variables environment;
    /// Empty for the current one.
    std::string directory;
};

struct command_result {
    /// -1 if it had to be killed.
    int status;
    std::string output;
    std::string errors;
};

/// Runs the program to its end, without a terminal.
command_result run_command(const command_line& command, const command_setup& setup = {});

} // namespace support
