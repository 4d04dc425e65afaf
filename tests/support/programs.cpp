/*
 * Links the built programs into a station directory and runs a command with pipes in place of a
 * terminal. Input comes from a file in memory, and both output pipes are emptied in turns until
 * the child exits or the patience runs out.
 */
#include "support/programs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace support {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

/// A pipe from a program, and what has come through it.
struct output_pipe {
    output_pipe()
    {
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            std::abort();
        // Lets drain() return once the pipe is empty. A blocking read would hang there, because
        // this object also holds the write end and so never sees an end of file.
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
    }
    ~output_pipe()
    {
        close(ends[0]);
        close(ends[1]);
    }
    output_pipe(const output_pipe&) = delete;
    output_pipe& operator=(const output_pipe&) = delete;

    void drain()
    {
        std::array<char, 4096> bytes;
        for (ssize_t count = 0; (count = read(ends[0], bytes.data(), bytes.size())) > 0;)
            text.append(bytes.data(), count);
    }

    std::array<int, 2> ends{};
    std::string text;
};

int descriptor_holding(std::string_view bytes)
{
    const int descriptor = memfd_create("input", MFD_CLOEXEC);
    // Unlike write, pwrite leaves the file offset at 0, so reading starts at the first byte
    // without a seek.
    if (pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
        std::abort();
    return descriptor;
}

} // namespace

void install_programs(const station_directory& station)
{
    for (const auto& program : fs::directory_iterator(PROGRAM_DIRECTORY))
        fs::create_symlink(program, station.path(program.path().filename().string()));
}

void install_station(const station_directory& station)
{
    install_programs(station);
    station.install("");
}

command_result run_command(const command_line& command, const command_setup& setup)
{
    output_pipe output;
    output_pipe errors;
    const int input = descriptor_holding(setup.input);
    child_process child(command, setup.environment, setup.directory, {input, output.ends[1], errors.ends[1]});
    close(input);

    std::optional<int> status;
    for (const auto end = steady_clock::now() + patience; !status && steady_clock::now() < end;) {
        std::array<pollfd, 2> sources{{{output.ends[0], POLLIN, 0}, {errors.ends[0], POLLIN, 0}}};
        // Waits at most a millisecond, so the exit of a silent program is noticed too.
        poll(sources.data(), sources.size(), 1);
        // Asked before draining: what the child wrote before its exit is then already in the
        // pipes, and this last round collects it. The other way round, text written between the
        // two steps could be lost.
        status = child.exit_status();
        output.drain();
        errors.drain();
    }
    return {status.value_or(-1), output.text, errors.text};
}

} // namespace support
