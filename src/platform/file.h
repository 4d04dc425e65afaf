#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An open regular file. Paths are spelled as paths.h describes.
class file {
public:
    static std::optional<file> open_for_reading(std::string_view path);
    /// For reading and writing in place. The file must exist.
    static std::optional<file> open_for_update(std::string_view path);
    /// The same, but a missing file is created.
    static std::optional<file> open_or_create(std::string_view path);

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
    /// Excludes other holders of the lock until this file is closed or the process ends. False if another
    /// holds it; a file system without locks grants it.
    [[nodiscard]] bool lock(lock_mode mode);

    /// Whether the path still leads to this very file.
    bool is_at(std::string_view path) const;

private:
    explicit file(int descriptor) : descriptor_(descriptor) {}
    static std::optional<file> adopt(int descriptor);

    int descriptor_;
};

} // namespace platform
