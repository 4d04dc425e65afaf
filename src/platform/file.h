#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How long a printer is given to take the next byte: long enough to feed a sheet. One of the suite's
/// programs waits as long for another to end its turn at a file, a table or a printer.
constexpr std::chrono::seconds patience{10};

/// Takes an exclusive lock on what the descriptor has open, a file or a device, until it is closed or the
/// process ends. Waits at most `patience` for another holder of the lock, or not at all; false if it still
/// holds it then. A file system without locks grants it.
[[nodiscard]] bool take_turn(int descriptor, bool wait);

/// An open regular file. Paths are spelled as paths.h describes.
class file {
public:
    static std::optional<file> open_for_reading(std::string_view path);
    /// For reading and writing in place. The file must exist.
    static std::optional<file> open_for_update(std::string_view path);
    /// The same, but a missing file is created. It is the caller's own scratch: a link there is not followed,
    /// and a file that goes by another name as well is not opened, so that nothing else can be emptied.
    static std::optional<file> open_or_create(std::string_view path);
    /// For a lock alone, which nothing is ever written through: a missing file is created, and one that goes
    /// by another name as well, such as a backup's hard link, serves as well.
    static std::optional<file> open_to_lock(std::string_view path);
    /// Only a file that is not there yet in any form, not even as a link, is created.
    static std::optional<file> create_new(std::string_view path);

    file(file&& other) noexcept;
    file& operator=(file&& other) noexcept;
    ~file();

    std::uint64_t size() const;
    /// Fewer bytes than asked for where the file ends; none if the disk fails.
    std::optional<std::string> read(std::uint64_t offset, std::size_t count) const;

    [[nodiscard]] bool write(std::uint64_t offset, std::string_view bytes);
    [[nodiscard]] bool truncate(std::uint64_t new_size);
    /// Only after this is what was written sure to be on the disk.
    [[nodiscard]] bool sync();

    enum class lock_mode { wait, at_once };
    /// take_turn() on this file.
    [[nodiscard]] bool lock(lock_mode mode);

    /// Whether the path still leads to this very file.
    bool is_at(std::string_view path) const;

private:
    explicit file(int descriptor) : descriptor_(descriptor) {}
    static std::optional<file> adopt(int descriptor);

    int descriptor_;
};

} // namespace platform
