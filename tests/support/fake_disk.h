#pragma once

#include "platform/disk.h"

#include <optional>
#include <ostream>
#include <vector>

namespace support {

/// The real disk, with failures on demand and a record of the calls. A failing write leaves half of its
/// bytes, and a failing call sets errno to EIO. Syncs cost no time.
class fake_disk final : public platform::disk_drive {
public:
    enum class call { any, open, write, truncate, sync, rename, remove, close };

    /// A call as it reached the disk, failed or not. Where and how much are those of a write.
    struct made_call {
        call kind;
        std::int64_t offset = 0;
        std::size_t size = 0;

        bool operator==(const made_call&) const = default;
        friend void PrintTo(const made_call& made, std::ostream* out)
        {
            *out << "call " << static_cast<int>(made.kind) << " at " << made.offset << " of " << made.size;
        }
    };

    /// Makes one call of that kind fail: the next, or the one after `skipped` others.
    void fail_once(call kind, int skipped = 0);
    /// Makes all of that kind fail from the same point on. With `any` that is a power cut.
    void fail_from(call kind, int skipped = 0);
    /// Ends the failures, and forbidden reading too.
    void mend();

    /// From now on nothing outside the directory can be written, created or removed.
    void confine_to(const std::string& directory);

    /// From now on the file can't be opened, to read it or to change it, as though the program had no right
    /// to read it. Not a call of its own: a power cut leaves reading alone.
    void forbid_reading(const std::string& path);

    /// Whether the failure asked for has happened.
    bool has_failed() const { return has_failed_; }
    /// Whether every write so far was followed by a sync.
    bool is_synced() const { return synced_; }
    int writes() const { return writes_; }
    /// Every call from the start or since the last forget_calls(), in order.
    const std::vector<made_call>& calls() const { return calls_; }
    void forget_calls() { calls_.clear(); }

    int open_to_read(const std::string& path, int flags) override;
    int open(const std::string& path, int flags) override;
    bool write(int descriptor, std::int64_t offset, std::string_view bytes) override;
    bool truncate(int descriptor, std::uint64_t size) override;
    bool sync(int descriptor) override;
    /// A close that fails has closed the descriptor all the same.
    bool close(int descriptor) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool make_directory(const std::string& path) override;
    void sync_directory(const std::string& /*path*/) override {}

private:
    /// Records the call, and tells whether it is to fail.
    bool fails(made_call made);
    bool may_change(const std::string& path) const;
    bool may_read(const std::string& path) const;

    /// A real path that ends in '/', or empty.
    std::string confines_;
    /// Real paths.
    std::vector<std::string> unreadable_;
    std::optional<call> failing_;
    int skipped_ = 0;
    bool lasting_ = false;
    bool has_failed_ = false;
    bool synced_ = true;
    int writes_ = 0;
    std::vector<made_call> calls_;
};

} // namespace support
