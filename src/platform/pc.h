#pragma once

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/display.h"
#include "platform/printer.h"
#include "platform/serial_line.h"
#include "platform/speaker.h"
#include "platform/standard_input.h"

#include <cstdio>
#include <string>

namespace platform {

/// What a process has only one of. It starts as the host without a screen; connect_console() adds the
/// display and the speaker, and the tests put fakes in.
struct machine {
    machine();

    display* monitor;
    loudspeaker* speaker;
    timer* clock;
    disk_drive* disk;
    serial_sockets* sockets = &host_serial_sockets();
    data_lines* lines;
    input_stream* standard_input = &host_input();
    std::FILE* standard_output = stdout;

    /// What the clock adds to the host's time, as last read from clock_file().
    std::chrono::milliseconds clock_offset{};
    std::string clock_file_seen;
    /// A full host path that ends in '/'.
    std::string program_directory = "./";
    int dos_version = 6;
};

machine& pc();

} // namespace platform
