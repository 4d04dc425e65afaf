/*
 * Turns paths in DOS or host spelling into host paths, and looks up, lists and changes what they
 * lead to. host_path() is the centre: root_of() picks the directory to start from, then
 * spelling_in() settles one name at a time, because each lookup needs the host's spelling of
 * everything before it. Listings pass through entries_of() and visible_names(), which hand on
 * whether the directory was read to its end. Nothing is cached, so the file system is asked anew
 * at each call.
 */
#include "platform/paths.h"

#include "platform/encoding.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool has_drive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && upper(path[0]) >= 'A' && upper(path[0]) <= 'Z';
}

/// The host directory at which the path starts, with its '/'.
std::string root_of(std::string_view path)
{
    if (has_drive(path) && upper(path[0]) != 'C') {
        const auto directory = environment(std::string("TARVOLIN_DRIVE_") + upper(path[0])).value_or("");
        return directory.empty() ? "" : directory + '/';
    }
    // Drive C has no current directory of its own: "C:X" and "C:\X" lead to the same place.
    if (has_drive(path) || path.starts_with('\\'))
        return pc().program_directory;
    return path.starts_with('/') ? "/" : "./";
}

struct listing {
    std::vector<fs::directory_entry> entries;
    /// Whether the directory could be listed to its end.
    bool whole;
};

listing entries_of(const std::string& directory)
{
    listing found;
    std::error_code error;
    // increment() reports a failure through error, where ++ would throw; the entries read up to
    // then are kept.
    for (fs::directory_iterator next(directory, error), end; !error && next != end; next.increment(error))
        found.entries.push_back(*next);
    found.whole = !error;
    return found;
}

// Tries the exact spellings before it lists the whole directory. A name that nothing matches comes
// back as UTF-8, so that something new can be created under it.
std::string spelling_in(const std::string& directory, std::string_view dos_name)
{
    std::error_code error;
    if (fs::exists(directory + std::string(dos_name), error))
        return std::string(dos_name);

    auto name = is_utf8(dos_name) ? std::string(dos_name) : utf8(dos_name);
    if (fs::exists(directory + name, error))
        return name;

    // Of several that differ only in case, always the same one.
    std::vector<std::string> matches;
    for (const auto& entry : entries_of(directory).entries)
        if (auto candidate = entry.path().filename().string(); upper(candidate) == upper(name))
            matches.push_back(std::move(candidate));
    // The smallest in byte order wins, README.TXT before Readme.txt.
    return matches.empty() ? name : std::ranges::min(matches);
}

/// The names, and whether the directory could be listed to its end.
std::pair<std::vector<std::string>, bool> visible_names(std::string_view folder, fs::file_type wanted)
{
    const auto listed = entries_of(host_path(folder));
    std::vector<std::string> names;
    for (const auto& entry : listed.entries) {
        std::error_code error;
        auto name = entry.path().filename().string();
        // The type the directory listing gave needs no look at each file; a link's is its target's.
        const bool is_wanted =
            wanted == fs::file_type::directory ? entry.is_directory(error) : entry.is_regular_file(error);
        // Names with a leading dot are the host's hidden ones. An entry whose type can't be found
        // out is left out too.
        if (!name.starts_with('.') && is_wanted)
            names.push_back(std::move(name));
    }
    return {std::move(names), listed.whole};
}

/// The names of the visible files that match the mask, and whether the directory could be listed to its end.
std::pair<std::vector<std::string>, bool> matching_files(std::string_view mask)
{
    const auto parts = split_path(mask);
    const auto pattern = upper(parts.file());
    const auto matches = [&](const std::string& name) {
        // To DOS every name has an extension, if only an empty one.
        return fnmatch(pattern.c_str(), upper(name).c_str(), 0) == 0 ||
               fnmatch(pattern.c_str(), (upper(name) + '.').c_str(), 0) == 0;
    };
    auto found = visible_names(parts.folder(), fs::file_type::regular);
    std::erase_if(found.first, [&](const std::string& name) { return !matches(name); });
    return found;
}

/// Whether the directory may be opened to read its names. The disk decides, as it does for a file.
bool may_list(std::string_view folder)
{
    const int descriptor = pc().disk->open_to_read(host_path(folder), O_DIRECTORY);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

} // namespace

path_parts split_path(std::string_view path)
{
    path_parts parts;
    // Each part is cut off before the next is looked for, so a dot in a directory's name can't
    // start the extension: "C:\A.B\X.Y.Z" gives "C:", "\A.B\", "X.Y" and ".Z".
    parts.drive = path.substr(0, has_drive(path) ? 2 : 0);
    path.remove_prefix(parts.drive.size());
    // Without a separator find_last_of() gives npos, which the 1 turns into 0, an empty directory.
    parts.directory = path.substr(0, path.find_last_of(separators) + 1);
    path.remove_prefix(parts.directory.size());
    // Without the special case, ".." would fall into the name "." and the extension ".".
    parts.name = path.substr(0, path == "." || path == ".." ? path.size() : path.rfind('.'));
    parts.extension = path.substr(parts.name.size());
    return parts;
}

bool is_rooted(std::string_view path)
{
    return has_drive(path) || path.find_first_of(separators) == 0;
}

std::string full_path(std::string_view path)
{
    std::error_code error;
    // Joining with an empty name adds the closing '/': A.TXT in /home gives /home/A.TXT.
    return (is_rooted(path) ? "" : (fs::current_path(error) / "").string()) + std::string(path);
}

std::string host_path(std::string_view path)
{
    auto result = root_of(path);
    if (result.empty())
        return result;

    path.remove_prefix(has_drive(path) ? 2 : 0);
    // A leading or doubled separator gives an empty name, which is skipped, and one at the end
    // leaves its '/' on the result. With "./" as the program directory, "C:\DATA\X" grows from
    // "./" to "./DATA/" and "./DATA/X".
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of(separators));
        const bool is_last = name.size() == path.size();
        if (!name.empty())
            result += spelling_in(result, name) + (is_last ? "" : "/");
        path.remove_prefix(name.size() + (is_last ? 0 : 1));
    }
    return result;
}

bool path_exists(std::string_view path)
{
    std::error_code error;
    return fs::exists(host_path(path), error);
}

bool name_exists(std::string_view path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(host_path(path), error));
}

bool is_directory(std::string_view path)
{
    std::error_code error;
    return fs::is_directory(host_path(path), error);
}

bool change_directory(std::string_view path)
{
    std::error_code error;
    fs::current_path(host_path(path), error);
    return !error;
}

bool make_directory(std::string_view path)
{
    const auto directory = host_path(path);
    if (!pc().disk->make_directory(directory))
        return false;
    // The new name is an entry of the parent. Going there by "/.." also works when the path ended
    // in a separator.
    pc().disk->sync_directory(directory + "/..");
    return true;
}

bool remove_empty_directory(std::string_view path)
{
    const auto directory = host_path(path);
    if (!pc().disk->remove_directory(directory))
        return false;
    pc().disk->sync_directory(directory + "/..");
    return true;
}

std::vector<std::string> find_directories(std::string_view folder)
{
    auto names = visible_names(folder, fs::file_type::directory).first;
    std::error_code error;
    // Comparing the directories and not their spelling also recognizes the root in "C:\SUB\..". A
    // relative folder keeps its "..", even if it happens to be the program directory.
    const bool is_root = is_rooted(folder) && fs::equivalent(host_path(folder), root_of(folder), error);
    if (is_directory(folder) && !is_root)
        names.emplace_back("..");
    return names;
}

std::vector<std::string> find_files(std::string_view mask)
{
    // The names found before a listing broke off are still returned here; list_files() gives
    // nothing then.
    return matching_files(mask).first;
}

std::optional<std::vector<std::string>> list_files(std::string_view mask)
{
    if (!may_list(split_path(mask).folder()))
        return std::nullopt;
    auto [names, whole] = matching_files(mask);
    if (!whole)
        return std::nullopt;
    // A structured binding is not moved from by a plain return, which would copy the names.
    return std::move(names);
}

} // namespace platform
