#include "platform/printer.h"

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
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds retry_interval{10};

/// For each port, whether its file keeps a part of the last job.
std::array<bool, parallel_ports> kept_parts{};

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
    explicit device(const std::string& path)
        : descriptor_(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)),
          is_parallel_port_(::ioctl(descriptor_, PPCLAIM) == 0),
          // A pipe whose reader has gone must fail the write and not end the program.
          on_broken_pipe_(std::signal(SIGPIPE, SIG_IGN))
    {
        // A serial line would turn each LF into CR LF, and echo what the printer says back to it.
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

struct appended {
    bool printed = false;
    /// The file is as it was before the job, or holds the whole job.
    bool whole = true;
};

/// A job that fails is cut off the file again, so that the next one does not follow a torn one.
appended append_job(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    const auto target = fs::weakly_canonical(file, error);
    const bool existed = !error && fs::exists(target, error);
    const int descriptor = error ? -1 : pc().disk->open(target, O_WRONLY | O_APPEND | O_CREAT);
    if (descriptor < 0)
        return {};
    // Two programs printing at once take turns, so that one never cuts off the other's job.
    ::flock(descriptor, LOCK_EX);
    struct stat before {};
    appended job;
    if (::fstat(descriptor, &before) == 0) {
        job.printed = pc().disk->write(descriptor, -1, bytes);
        if (!job.printed)
            job.whole = existed ? pc().disk->truncate(descriptor, static_cast<std::uint64_t>(before.st_size))
                                : pc().disk->remove(target);
    }
    job.printed = ::close(descriptor) == 0 && job.printed;
    return job;
}

} // namespace

bool job_left_in_file(int port)
{
    return port >= 1 && port <= parallel_ports && kept_parts[port - 1];
}

bool port_exists(int port)
{
    const auto target = target_of(port);
    std::error_code error;
    if (fs::exists(target, error))
        return is_writable(target) && !fs::is_directory(target, error) && !is_kept_file(target);
    return !target.empty() && can_be_created(target);
}

bool send_to_printer(int port, std::string_view bytes)
{
    if (!port_exists(port))
        return false;
    const auto target = target_of(port);
    std::error_code error;
    if (fs::is_other(target, error))
        return device(target).write(bytes);
    const auto job = append_job(target, bytes);
    kept_parts[port - 1] = !job.whole;
    return job.printed;
}

bool data_lines::write(int port, std::span<const std::uint8_t> states)
{
    // Merely opening a printer or a pipe would disturb it.
    std::error_code error;
    const auto target = fs::canonical(target_of(port), error);
    if (!target.filename().string().starts_with("parport"))
        return false;
    const device connector(target);
    return std::ranges::all_of(states, [&](std::uint8_t state) { return connector.set_data_lines(state); });
}

} // namespace platform
