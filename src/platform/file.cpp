/*
 * Owns the descriptor of a regular file and closes it when the object goes. Each way of opening
 * ends in adopt(), which refuses pipes, devices and directories. Reads and locks call the system
 * directly, while writes, truncation and syncing go through pc().disk. Offsets are passed with
 * each read and write, so no file position is shared between them.
 */
#include "platform/file.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/pc.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform {

// Without O_NONBLOCK, opening a named pipe would hang before it could be refused.

std::optional<file> file::open_for_reading(std::string_view path)
{
    return adopt(pc().disk->open_to_read(host_path(path), O_NONBLOCK));
}

std::optional<file> file::open_for_update(std::string_view path)
{
    return adopt(pc().disk->open(host_path(path), O_RDWR | O_NONBLOCK));
}

std::optional<file> file::open_or_create(std::string_view path)
{
    // Nothing is truncated on opening, so a file that the link count below rules out keeps its
    // contents.
    auto opened = adopt(pc().disk->open(host_path(path), O_RDWR | O_NONBLOCK | O_CREAT | O_NOFOLLOW));
    struct stat status {};
    if (opened && (::fstat(opened->descriptor_, &status) != 0 || status.st_nlink != 1))
        return std::nullopt;
    return opened;
}

std::optional<file> file::open_to_lock(std::string_view path)
{
    return adopt(pc().disk->open(host_path(path), O_RDWR | O_NONBLOCK | O_CREAT));
}

std::optional<file> file::create_new(std::string_view path)
{
    return adopt(pc().disk->open(host_path(path), O_RDWR | O_NONBLOCK | O_CREAT | O_EXCL));
}

std::optional<file> file::adopt(int descriptor)
{
    // The descriptor is wrapped before it is checked, so a refusal closes it through the
    // destructor.
    file opened(descriptor);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return opened;
}

file::file(file&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

file& file::operator=(file&& other) noexcept
{
    // The old descriptor passes to the other object and stays open, with any lock on it, until
    // that one is destroyed.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

file::~file()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::uint64_t file::size() const
{
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::optional<std::string> file::read(std::uint64_t offset, std::size_t count) const
{
    const auto length = size();
    // The inner min() keeps the unsigned subtraction from wrapping. For 100 bytes, offset 90 and
    // count 50 give 10; offset 200 gives 0.
    std::string bytes(std::min<std::uint64_t>(count, length - std::min(offset, length)), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto got =
            ::pread(descriptor_, &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        // The file has shrunk since its size was taken; cutting the buffer to what was read also
        // ends the loop.
        if (got == 0)
            bytes.resize(done);
        if (got > 0)
            done += static_cast<std::size_t>(got);
    }
    return bytes;
}

bool file::write(std::uint64_t offset, std::string_view bytes)
{
    return pc().disk->write(descriptor_, static_cast<std::int64_t>(offset), bytes);
}

bool file::truncate(std::uint64_t new_size)
{
    return pc().disk->truncate(descriptor_, new_size);
}

bool file::sync()
{
    return pc().disk->sync(descriptor_);
}

bool take_turn(int descriptor, bool wait)
{
    // A lock can't be waited for with a time limit, so it is tried again until the limit.
    constexpr std::chrono::milliseconds retry_interval{10};
    const auto deadline = uptime() + patience;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return true;
        // Another holder or a signal leads to a new try. Other errors count as a lock granted,
        // except for a bad descriptor.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno != EBADF;
        // Tested after the attempt, so even a caller that won't wait gets one try.
        if (!wait || uptime() >= deadline)
            return false;
        pc().clock->sleep(retry_interval);
    }
}

bool file::lock(lock_mode mode)
{
    return take_turn(descriptor_, mode == lock_mode::wait);
}

bool file::is_at(std::string_view path) const
{
    struct stat mine {};
    struct stat there {};
    // An inode number is unique only within its device, so both must match. If another file has
    // been renamed over the path, they no longer do; a symbolic link to this file still counts.
    return ::fstat(descriptor_, &mine) == 0 && ::stat(host_path(path).c_str(), &there) == 0 &&
           mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

} // namespace platform
