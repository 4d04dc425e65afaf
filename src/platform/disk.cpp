/*
 * Carries out each operation with plain POSIX calls and reduces the outcome to a descriptor or a
 * bool. No state is kept between calls: a descriptor that is handed out belongs to the caller, who
 * has to close it.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

int disk_drive::open_to_read(const std::string& path, int flags)
{
    return ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

int disk_drive::open(const std::string& path, int flags)
{
    // The mode counts only when the flags create a file, and the process's umask narrows it.
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
}

bool disk_drive::write(int descriptor, std::int64_t offset, std::string_view bytes)
{
    // A call may take only part of the bytes. If 1000 of 4096 are written at offset 0, the next
    // round writes 3096 at offset 1000.
    while (!bytes.empty()) {
        const auto written = offset < 0 ? ::write(descriptor, bytes.data(), bytes.size())
                                        : ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop might never end.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        if (offset >= 0)
            offset += written;
    }
    return true;
}

bool disk_drive::truncate(int descriptor, std::uint64_t size)
{
    return ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
}

bool disk_drive::sync(int descriptor)
{
    return ::fdatasync(descriptor) == 0;
}

bool disk_drive::close(int descriptor)
{
    return ::close(descriptor) == 0;
}

bool disk_drive::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool disk_drive::remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool disk_drive::make_directory(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool disk_drive::remove_directory(const std::string& path)
{
    return ::rmdir(path.c_str()) == 0;
}

void disk_drive::sync_directory(const std::string& path)
{
    // Names are kept in the directory, so a new or renamed file's entry needs a sync apart from
    // the file's own.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace platform
