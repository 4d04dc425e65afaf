#include "support/fake_disk.h"

namespace support {

void fake_disk::fail_once(call kind, int skipped)
{
    failing_ = kind;
    skipped_ = skipped;
    lasting_ = has_failed_ = false;
}

void fake_disk::fail_from(call kind, int skipped)
{
    fail_once(kind, skipped);
    lasting_ = true;
}

void fake_disk::mend()
{
    failing_.reset();
}

bool fake_disk::fails(call kind)
{
    if ((failing_ != kind && failing_ != call::any) || skipped_-- > 0)
        return false;
    has_failed_ = true;
    if (!lasting_)
        mend();
    return true;
}

int fake_disk::open(const std::string& path, int flags)
{
    return fails(call::open) ? -1 : disk_drive::open(path, flags);
}

bool fake_disk::write(int descriptor, std::int64_t offset, std::string_view bytes)
{
    ++writes_;
    synced_ = false;
    const bool failed_before = has_failed_;
    if (!fails(call::write))
        return disk_drive::write(descriptor, offset, bytes);
    if (!failed_before)
        disk_drive::write(descriptor, offset, bytes.substr(0, bytes.size() / 2));
    return false;
}

bool fake_disk::truncate(int descriptor, std::uint64_t size)
{
    return !fails(call::truncate) && disk_drive::truncate(descriptor, size);
}

bool fake_disk::sync(int /*descriptor*/)
{
    if (fails(call::sync))
        return false;
    synced_ = true;
    return true;
}

bool fake_disk::rename(const std::string& from, const std::string& to)
{
    return !fails(call::rename) && disk_drive::rename(from, to);
}

bool fake_disk::remove(const std::string& path)
{
    return !fails(call::remove) && disk_drive::remove(path);
}

} // namespace support
