#pragma once

// A path is spelled the DOS way, the host's way or both: "/..." is the host's, "\..." and "C:\..." start at
// the program directory, and TARVOLIN_DRIVE_A and so on name other drives. Both separators work, and both
// encodings: a name that is not UTF-8 is taken as code page 437.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr std::string_view separators = "\\/";

/// Put together again, the parts give the path.
struct path_parts {
    /// With its colon.
    std::string drive;
    /// With its last separator.
    std::string directory;
    std::string name;
    /// With its dot.
    std::string extension;

    std::string folder() const { return drive + directory; }
    std::string file() const { return name + extension; }
};

path_parts split_path(std::string_view path);

/// Whether the path means the same whatever the current directory is.
bool is_rooted(std::string_view path);

/// The path itself if it is rooted, else the current directory joined with it.
std::string full_path(std::string_view path);

/// Where the path leads on the host, each name matched exactly or else without regard to case.
/// Empty if its drive does not exist.
std::string host_path(std::string_view path);

/// Whether there is anything at all: a file, a directory or another kind.
bool path_exists(std::string_view path);
/// The same, but a link counts even when it leads nowhere.
bool name_exists(std::string_view path);
bool is_directory(std::string_view path);
[[nodiscard]] bool change_directory(std::string_view path);
[[nodiscard]] bool make_directory(std::string_view path);
/// Only an empty one: a directory that holds anything is left as it is.
[[nodiscard]] bool remove_empty_directory(std::string_view path);

/// The visible subdirectories of the folder, with ".." unless it is a root. Unsorted.
std::vector<std::string> find_directories(std::string_view folder);

/// The names of the visible files that match the mask's last part, with '*' and '?' in any case. Unsorted.
std::vector<std::string> find_files(std::string_view mask);
/// The same, or nothing if the directory can't be listed to its end.
std::optional<std::vector<std::string>> list_files(std::string_view mask);

} // namespace platform
