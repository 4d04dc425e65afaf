/*
 * Starts a real program with fork and exec, and collects its exit status without blocking. All
 * that needs memory is prepared before the fork. exit_status() reaps the program once and keeps
 * the result, on which the destructor relies.
 */
#include "support/child_process.h"

#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace support {
namespace {

constexpr int not_started = 127;

std::vector<std::string> environment_with(variables added)
{
    // emplace() keeps a name that is already there, so the caller's values win over these two, and
    // these over the inherited ones.
    added.emplace("SDL_AUDIODRIVER", "dummy");
    added.emplace("LSAN_OPTIONS", "print_suppressions=0");
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto name = text.substr(0, text.find('='));
        if (!name.starts_with("TARVOLIN_") && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            added.emplace(name, text.substr(text.find('=') + 1));
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : added)
        entries.emplace_back(name).append("=").append(value);
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    // The extra element stays null and ends the array, as exec requires. The pointers lead into
    // `texts`, which must outlive them unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        pointers[i] = texts[i].data();
    return pointers;
}

/// A test runner started in the background ignores Ctrl-C, and would hand that down.
void reset_signals()
{
    for (int number = 1; number < NSIG; ++number)
        std::signal(number, SIG_DFL);
    const rlimit no_core_files{};
    setrlimit(RLIMIT_CORE, &no_core_files);
}

} // namespace

child_process::child_process(const command_line& command, const variables& environment,
                             const std::string& directory, std::array<int, 3> descriptors)
{
    auto words = command;
    auto entries = environment_with(environment);
    const auto argv = pointers_to(words);
    const auto envp = pointers_to(entries);

    id_ = fork();
    if (id_ < 0)
        std::abort();
    if (id_ > 0)
        return;
    reset_signals();
    // Only the leader of a session can take a controlling terminal, so this comes before
    // TIOCSCTTY.
    setsid();
    for (int standard = 0; standard < 3; ++standard)
        dup2(descriptors[standard], standard);
    ioctl(STDIN_FILENO, TIOCSCTTY, 0);
    if (directory.empty() || chdir(directory.c_str()) == 0)
        execvpe(argv[0], argv.data(), envp.data());
    // exit() would flush the parent's buffered output a second time and run its exit handlers.
    _exit(not_started);
}

child_process::~child_process()
{
    // Once reaped, the id may belong to another process and must not be killed.
    if (exit_status())
        return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> child_process::exit_status()
{
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFSIGNALED(status) ? killed_by(WTERMSIG(status)) : WEXITSTATUS(status);
    return status_;
}

} // namespace support
