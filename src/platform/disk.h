#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Every call that changes the disk, and the opening of a file to read it. The tests override them to make
/// any one fail. Paths are the host's; files.h is what the programs use.
class disk_drive {
public:
    virtual ~disk_drive() = default;

    /// Opens for reading alone with the flags of open(2). A descriptor, or -1.
    virtual int open_to_read(const std::string& path, int flags);

    /// Opens for writing with the flags of open(2). A descriptor, or -1.
    virtual int open(const std::string& path, int flags);
    /// At the offset, or where the descriptor stands if that is negative.
    virtual bool write(int descriptor, std::int64_t offset, std::string_view bytes);
    virtual bool truncate(int descriptor, std::uint64_t size);
    virtual bool sync(int descriptor);
    /// Some file systems tell only here that what was written could not be stored.
    virtual bool close(int descriptor);
    virtual bool rename(const std::string& from, const std::string& to);
    virtual bool remove(const std::string& path);
    virtual bool make_directory(const std::string& path);
    /// Only an empty one.
    virtual bool remove_directory(const std::string& path);

    /// Makes the directory's entries last. Some file systems can't, so there is no failure to report.
    virtual void sync_directory(const std::string& path);
};

} // namespace platform
