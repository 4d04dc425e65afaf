/*
 * Stands between the program and the real drive, and decides for each call whether it goes
 * through. fails() records the calls and counts down to the failure that fail_once() or
 * fail_from() has armed. The path rules of may_read() and may_change() are separate: they refuse
 * without setting has_failed_. Opening to read and making a directory are not recorded and can't
 * be made to fail.
 */
#include "support/fake_disk.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace support {

namespace fs = std::filesystem;

void fake_disk::fail_once(call kind, int skipped)
{
    failing_ = kind;
    skipped_ = skipped;
    lasting_ = has_failed_ = false;
}

void fake_disk::fail_from(call kind, int skipped)
{
    fail_once(kind, skipped);
    // Set last, because fail_once() clears it.
    lasting_ = true;
}

void fake_disk::mend()
{
    failing_.reset();
    unreadable_.clear();
}

void fake_disk::confine_to(const std::string& directory)
{
    // The empty part adds a final '/', without which /tmp/a would also admit /tmp/ab.
    confines_ = fs::canonical(directory) / "";
}

void fake_disk::forbid_reading(const std::string& path)
{
    unreadable_.push_back(fs::weakly_canonical(fs::current_path() / path));
}

bool fake_disk::may_read(const std::string& path) const
{
    std::error_code error;
    const auto real = fs::weakly_canonical(fs::current_path() / path.c_str(), error);
    // A path that can't be resolved counts as readable here, while may_change() refuses it.
    return error || std::ranges::find(unreadable_, real.string()) == unreadable_.end();
}

bool fake_disk::may_change(const std::string& path) const
{
    if (confines_.empty())
        return true;
    // The host reads a path only up to its first NUL.
    std::error_code error;
    const auto real = fs::weakly_canonical(fs::current_path() / path.c_str(), error);
    return !error && real.string().starts_with(confines_);
}

bool fake_disk::fails(made_call made)
{
    calls_.push_back(made);
    const auto kind = made.kind;
    // Only calls of the armed kind count down. With 2 skipped, two pass and the third fails; in a
    // lasting failure the count goes on below zero, so the later ones fail too.
    if ((failing_ != kind && failing_ != call::any) || skipped_-- > 0)
        return false;
    has_failed_ = true;
    errno = EIO;
    if (!lasting_)
        failing_.reset();
    return true;
}

int fake_disk::open_to_read(const std::string& path, int flags)
{
    return may_read(path) ? disk_drive::open_to_read(path, flags) : -1;
}

int fake_disk::open(const std::string& path, int flags)
{
    if (!may_read(path) && (flags & O_ACCMODE) != O_WRONLY)
        return -1;
    // fails() is asked first, so an open that the path rule refuses is still recorded.
    return fails({call::open}) || !may_change(path) ? -1 : disk_drive::open(path, flags);
}

bool fake_disk::write(int descriptor, std::int64_t offset, std::string_view bytes)
{
    ++writes_;
    synced_ = false;
    const bool failed_before = has_failed_;
    if (!fails({call::write, offset, bytes.size()}))
        return disk_drive::write(descriptor, offset, bytes);
    // Only the first failing call can leave half a write, 5 bytes of 10. After a power cut nothing
    // more arrives.
    if (!failed_before)
        disk_drive::write(descriptor, offset, bytes.substr(0, bytes.size() / 2));
    return false;
}

bool fake_disk::truncate(int descriptor, std::uint64_t size)
{
    return !fails({call::truncate}) && disk_drive::truncate(descriptor, size);
}

bool fake_disk::sync(int /*descriptor*/)
{
    if (fails({call::sync}))
        return false;
    // The real drive is not asked to sync; the flag is all that is_synced() needs.
    synced_ = true;
    return true;
}

bool fake_disk::close(int descriptor)
{
    const bool fails_here = fails({call::close});
    // The descriptor is closed even if the call is to fail, so that none is leaked.
    return disk_drive::close(descriptor) && !fails_here;
}

bool fake_disk::rename(const std::string& from, const std::string& to)
{
    return !fails({call::rename}) && may_change(from) && may_change(to) && disk_drive::rename(from, to);
}

bool fake_disk::remove(const std::string& path)
{
    return !fails({call::remove}) && may_change(path) && disk_drive::remove(path);
}

bool fake_disk::make_directory(const std::string& path)
{
    return may_change(path) && disk_drive::make_directory(path);
}

} // namespace support
