#pragma once

// Whole files. Paths are spelled as paths.h describes.

#include "platform/file.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether it is a regular file that can be read.
bool file_exists(std::string_view path);

/// Whether the file holds a program for this host, whatever its name and permissions.
bool is_program(std::string_view path);

/// Whether it is one of the suite's data files (.CNT, .DES, .QX, .DBF, .NFO, .DEX) by its name, and is there
/// in any form.
bool is_data_file(std::string_view path);

/// Whether both exist and are one file, however they are spelled or linked.
bool same_file(std::string_view one, std::string_view other);

/// None if the file is missing, unreadable, or far larger than anything the suite could have written.
std::optional<std::string> read_file(std::string_view path);

constexpr std::string_view temporary_file_name = "$$$$$$$$.QX";

enum class replace_result { ok = 0, not_created = 1, not_written = 2, not_renamed = 3 };

/// The host's path of the file that replace_file() would replace: a link is kept, and the file at its end
/// is replaced.
std::string replaced_file(std::string_view path);

/// Whether replace_file() would be allowed to try. Nothing is touched. A named pipe, socket or device is no
/// file to replace, nor is a link that leads nowhere.
bool can_replace_file(std::string_view path);

/// Creates or replaces the file, whole or not at all: the bytes go to a temporary file beside it, are
/// synced, and take its name.
[[nodiscard]] replace_result replace_file(std::string_view path, std::string_view bytes,
                                          std::string_view temporary_name = temporary_file_name);

/// replace_file() for callers to whom all failures are alike.
[[nodiscard]] bool save_file(std::string_view path, std::string_view bytes);

/// Writes and syncs the file in place: for a temporary file that rename_file() will give its real name.
[[nodiscard]] bool write_temporary_file(std::string_view path, std::string_view bytes);

/// Writes the bytes to a temporary file and returns what is read back; none if that fails. It takes turns
/// with replace_file() over the name, and gives the name up before it writes, so no file stays behind.
std::optional<std::string> pass_through_temporary_file(std::string_view path, std::string_view bytes);

/// Creates the file if need be. Not synced. Only a regular file is appended to.
[[nodiscard]] bool append_file(std::string_view path, std::string_view bytes);

/// Replaces a file of the new name in one step.
[[nodiscard]] bool rename_file(std::string_view from, std::string_view to);

bool remove_file(std::string_view path);

/// A claim on a file that outlives its replacement and ends with the process at the latest.
/// It is held on a hidden file beside it.
class file_claim {
public:
    /// None if another process has claimed the file. Where nothing can be written, nothing needs guarding
    /// and the claim is granted.
    static std::optional<file_claim> take(std::string_view path);

private:
    std::optional<file> lock_;
};

} // namespace platform
