#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A file of the source tree, such as "data/CONFIG.QX".
std::string source_file(std::string_view name);

/// The contents of files, by name.
using file_set = std::map<std::string, std::string>;

/// An empty temporary directory, which is the current one until it goes with all that is in it.
/// Names are the host's, relative to it.
class station_directory {
public:
    station_directory();
    ~station_directory();
    station_directory(const station_directory&) = delete;
    station_directory& operator=(const station_directory&) = delete;

    std::string path(std::string_view name) const;

    /// Makes the directories that lead to it.
    void write(std::string_view name, std::string_view bytes) const;
    /// Empty if it is missing.
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;
    void remove(std::string_view name) const;
    /// Sorted, without the hidden ones.
    std::vector<std::string> names(std::string_view directory = "") const;

    /// All files at any depth, without the hidden ones.
    file_set snapshot() const;
    /// Leaves these files and nothing else.
    void reset_to(const file_set& files) const;

    /// Copies a file or directory from data/.
    void install(std::string_view name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

} // namespace support
