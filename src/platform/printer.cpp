#include "platform/printer.h"

#include "platform/file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/pc.h"
#include "platform/printer_line.h"
#include "platform/process.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds retry_interval{10};

/// The host's path; empty if the port leads nowhere.
std::string target_of(int port)
{
    if (port < 1 || port > parallel_ports)
        return {};
    const auto name =
        environment("TARVOLIN_LPT" + std::to_string(port)).value_or(port == 1 ? "\\LPT1.PRN" : "");
    return name.empty() ? name : host_path(name);
}

/// A printer, a parallel port or a pipe, opened so that neither opening nor writing waits for the far end.
class device {
public:
    /// A print takes its turn first, so that it finds the line as the operator or the print before left it.
    device(const std::string& path, bool to_print)
        : descriptor_(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)),
          has_turn_(!to_print || take_turn(descriptor_, true)),
          is_parallel_port_(has_turn_ && ::ioctl(descriptor_, PPCLAIM) == 0),
          // A pipe whose reader has gone must fail the write and not end the program.
          on_broken_pipe_(std::signal(SIGPIPE, SIG_IGN))
    {
        // A serial line would turn each LF into CR LF, and echo what the printer says back to it.
        if (has_turn_)
            line_.emplace(descriptor_, path);
    }

    ~device()
    {
        // The line has its settings back while it is still open.
        line_.reset();
        std::signal(SIGPIPE, on_broken_pipe_);
        if (is_parallel_port_)
            ::ioctl(descriptor_, PPRELEASE);
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    device(const device&) = delete;
    device& operator=(const device&) = delete;

    /// It sleeps and tries again, because the kernel's printer drivers can't be polled.
    bool write(std::string_view bytes) const
    {
        if (!has_turn_)
            return false;
        auto deadline = uptime() + patience;
        while (!bytes.empty() && uptime() < deadline) {
            const auto written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
                deadline = uptime() + patience;
            } else if (written == 0 || errno == EAGAIN || errno == EINTR) {
                pc().clock->sleep(retry_interval);
            } else {
                return false;
            }
        }
        return bytes.empty();
    }

    bool set_data_lines(std::uint8_t state) const
    {
        return is_parallel_port_ && ::ioctl(descriptor_, PPWDATA, &state) == 0;
    }

private:
    int descriptor_;
    bool has_turn_;
    bool is_parallel_port_;
    void (*on_broken_pipe_)(int);
    std::optional<printing_line> line_;
};

bool is_writable(const fs::path& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

/// An unplugged printer's name must not become a file.
bool can_be_created(const fs::path& path)
{
    std::error_code error;
    const auto full = fs::absolute(path, error);
    return !error && full.parent_path() != "/dev" && is_writable(full.parent_path() / "");
}

/// A print job added to a log or a setting would spoil it, and one added to a program would break it. Only a
/// file is looked into: merely opening a printer or a pipe would disturb it.
bool is_kept_file(const fs::path& path)
{
    std::error_code error;
    const auto target = fs::canonical(path, error);
    return !error && fs::is_regular_file(target, error) && is_kept(target.string());
}

/// Whether the path still leads to the file open at the descriptor.
bool leads_to(const fs::path& path, int descriptor)
{
    struct stat mine {};
    struct stat there {};
    return ::fstat(descriptor, &mine) == 0 && ::stat(path.c_str(), &there) == 0 &&
           mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

/// The file open for appending, with this print's turn taken; -1 if it can't be had. `created` tells whether
/// this very opening made it. The name is the one that the port led to, with its links followed: a link put
/// there since is not followed again, so that the file opened is the one judged.
int open_in_turn(const fs::path& file, bool& created)
{
    constexpr int flags = O_APPEND | O_NOFOLLOW;
    // The turn is taken on what the name leads to; a job before may have removed that meanwhile.
    for (int tries = 0; tries < 3; ++tries) {
        int descriptor = pc().disk->open(file, O_RDWR | flags | O_CREAT | O_EXCL);
        created = descriptor >= 0;
        if (!created && errno == EEXIST) {
            descriptor = pc().disk->open(file, O_RDWR | flags);
            // A printer file that may be written but not read is printed on all the same.
            if (descriptor < 0 && errno == EACCES)
                descriptor = pc().disk->open(file, O_WRONLY | flags);
        }
        if (descriptor < 0 && errno != ENOENT)
            return -1;
        if (descriptor < 0)
            continue;
        if (!take_turn(descriptor, true)) {
            ::close(descriptor);
            return -1;
        }
        // The port may have been turned to a kept file since it was judged; the file that was there before
        // this job is judged again, and its name asked once more, now that it is open.
        const bool is_refused = !created && is_kept(file.string());
        if (!is_refused && leads_to(file, descriptor))
            return descriptor;
        ::close(descriptor);
        if (is_refused)
            return -1;
    }
    return -1;
}

/// Whether all that the file holds past `size` is the start of the job, so that cutting it there takes off
/// nothing that another program has added.
bool holds_only_the_job(int descriptor, std::uint64_t size, std::string_view job)
{
    struct stat now {};
    if (::fstat(descriptor, &now) != 0 || static_cast<std::uint64_t>(now.st_size) < size ||
        static_cast<std::uint64_t>(now.st_size) - size > job.size())
        return false;
    std::string added(static_cast<std::size_t>(static_cast<std::uint64_t>(now.st_size) - size), '\0');
    std::size_t done = 0;
    while (done < added.size()) {
        const auto got =
            ::pread(descriptor, &added[done], added.size() - done, static_cast<off_t>(size + done));
        if (got <= 0 && !(got < 0 && errno == EINTR))
            return false;
        if (got > 0)
            done += static_cast<std::size_t>(got);
    }
    return job.starts_with(added);
}

/// A job that fails is cut off the file again, so that the next one does not follow a torn one. Only the
/// file that was opened is judged and cut: its name may lead to another by then.
print_result append_job(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    const auto target = fs::weakly_canonical(file, error);
    bool created = false;
    const int descriptor = error ? -1 : open_in_turn(target, created);
    if (descriptor < 0)
        return {};
    struct stat before {};
    print_result job;
    if (::fstat(descriptor, &before) == 0) {
        // Quotas and network file systems tell of a full disk only at the sync or at the close, and a close
        // of a second descriptor asks while the job can still be taken off.
        job.printed = pc().disk->write(descriptor, -1, bytes) && pc().disk->sync(descriptor) &&
                      pc().disk->close(::dup(descriptor));
        const auto size = static_cast<std::uint64_t>(before.st_size);
        if (!job.printed) {
            const bool taken_off =
                holds_only_the_job(descriptor, size, bytes) && pc().disk->truncate(descriptor, size);
            // A file that the job made goes again, unless its name has been given to another.
            if (taken_off && created && leads_to(target, descriptor))
                (void)pc().disk->remove(target);
            job.part_left_in_file = !taken_off;
        }
    }
    if (::close(descriptor) != 0 && job.printed)
        job = {.printed = false, .part_left_in_file = true};
    return job;
}

} // namespace

bool port_exists(int port)
{
    const auto target = target_of(port);
    std::error_code error;
    if (fs::exists(target, error))
        return is_writable(target) && !fs::is_directory(target, error) && !is_kept_file(target);
    return !target.empty() && can_be_created(target);
}

print_result send_to_printer(int port, std::string_view bytes)
{
    if (!port_exists(port))
        return {};
    const auto target = target_of(port);
    std::error_code error;
    if (fs::is_other(target, error))
        return {.printed = device(target, true).write(bytes)};
    return append_job(target, bytes);
}

bool data_lines::write(int port, std::span<const std::uint8_t> states)
{
    // Merely opening a printer or a pipe would disturb it.
    std::error_code error;
    const auto target = fs::canonical(target_of(port), error);
    if (!target.filename().string().starts_with("parport"))
        return false;
    const device connector(target, false);
    return std::ranges::all_of(states, [&](std::uint8_t state) { return connector.set_data_lines(state); });
}

} // namespace platform
