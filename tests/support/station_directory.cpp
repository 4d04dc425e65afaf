/*
 * Gives a test a temporary directory of its own, makes it the current one, and deletes it with its
 * contents at the end. Names are relative to this root. snapshot and reset_to save and restore its
 * files as a map from relative name to contents. The current directory belongs to the whole
 * process, so two of these must be destroyed in reverse order of their creation.
 */
#include "support/station_directory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {
namespace {

namespace fs = std::filesystem;

std::string contents_of(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace

std::string source_file(std::string_view name)
{
    return contents_of(fs::path(SOURCE_DIRECTORY) / name);
}

station_directory::station_directory() : previous_(fs::current_path())
{
    // Lower case and a dot, as DOS never had them in a directory's name.
    auto name = (fs::temp_directory_path() / "station.XXXXXX").string();
    // mkdtemp replaces the X's in place, so name holds the real path afterwards.
    if (mkdtemp(name.data()) == nullptr)
        std::abort();
    // Resolves symbolic links, so that root_ agrees with what the system reports as the current
    // directory.
    root_ = fs::canonical(name);
    fs::current_path(root_);
}

station_directory::~station_directory()
{
    // Comes first, so that the process is not left in a deleted directory.
    fs::current_path(previous_);
    fs::remove_all(root_);
}

std::string station_directory::path(std::string_view name) const
{
    return root_ / name;
}

void station_directory::write(std::string_view name, std::string_view bytes) const
{
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << bytes;
}

std::string station_directory::read(std::string_view name) const
{
    return contents_of(root_ / name);
}

bool station_directory::exists(std::string_view name) const
{
    return fs::exists(root_ / name);
}

void station_directory::remove(std::string_view name) const
{
    fs::remove_all(root_ / name);
}

std::vector<std::string> station_directory::names(std::string_view directory) const
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root_ / directory))
        if (auto name = entry.path().filename().string(); !name.starts_with('.'))
            found.push_back(std::move(name));
    // Directory iteration has no specified order; sorting lets tests compare whole lists.
    std::ranges::sort(found);
    return found;
}

file_set station_directory::snapshot() const
{
    file_set files;
    // Directories are not recorded themselves, so an empty one does not come back with reset_to.
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files[entry.path().lexically_relative(root_)] = contents_of(entry.path());
    return files;
}

void station_directory::reset_to(const file_set& files) const
{
    // names() has finished its list before the first removal. Entries at the top whose names start
    // with a dot are not in it and stay.
    for (const auto& name : names())
        remove(name);
    for (const auto& [name, bytes] : files)
        write(name, bytes);
}

void station_directory::install(std::string_view name) const
{
    fs::create_directories((root_ / name).parent_path());
    // An empty name copies all of data/ into the root. Files already there under the same names
    // are overwritten.
    fs::copy(fs::path(SOURCE_DIRECTORY) / "data" / name, root_ / name,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace support
