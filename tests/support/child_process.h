#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// How long a real program may take over anything, with sanitizers on a loaded machine.
constexpr std::chrono::seconds patience{60};

/// A program's path and its arguments.
using command_line = std::vector<std::string>;

/// Added to an environment without window system, audio or any setting of the suite.
using variables = std::map<std::string, std::string>;

/// A real program in a session of its own. It is killed if it still runs when this goes.
class child_process {
public:
    /// The descriptors become its standard input, output and error. An empty directory is the current one.
    child_process(const command_line& command, const variables& environment, const std::string& directory,
                  std::array<int, 3> descriptors);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    pid_t id() const { return id_; }
    /// None while it runs.
    std::optional<int> exit_status();

private:
    pid_t id_;
    std::optional<int> status_;
};

/// The exit status of a program that the signal ended, as a shell gives it.
constexpr int killed_by(int signal_number)
{
    return 128 + signal_number;
}

} // namespace support
