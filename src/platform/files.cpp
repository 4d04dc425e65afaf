#include "platform/files.h"

#include "platform/paths.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <memory>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largest_file = std::size_t{128} << 20;

/// The host's path with links followed, so that a link is kept and its target replaced.
fs::path real_path(std::string_view path)
{
    std::error_code error;
    const auto host = host_path(path);
    const auto real = fs::canonical(host, error);
    return error ? fs::path(host) : real;
}

/// Without O_NONBLOCK, opening a named pipe would wait for a reader that may never come.
bool append_stream(const std::string& host, std::string_view bytes)
{
    const int descriptor = pc().disk->open(host, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const bool is_file = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const bool written = is_file && pc().disk->write(descriptor, -1, bytes);
    return ::close(descriptor) == 0 && written;
}

/// The logger and RESOLVA may want the same temporary name at the same time; they take turns. The one whose
/// turn comes finds the name free, or taken over by a newer file of the one before it.
std::optional<file> take_temporary(const std::string& path)
{
    for (;;) {
        auto temporary = file::open_or_create(path);
        if (!temporary || !temporary->lock(file::lock_mode::wait))
            return std::nullopt;
        if (temporary->is_at(path))
            return temporary;
    }
}

bool fill(file& temporary, std::string_view bytes)
{
    return temporary.truncate(0) && temporary.write(0, bytes) && temporary.sync();
}

/// The hidden file beside the file, with its links followed, that a lock on it is held on.
std::string lock_file_of(std::string_view path, std::string_view suffix)
{
    const auto locked = real_path(path);
    return (locked.parent_path() / ('.' + locked.filename().string() + std::string(suffix))).string();
}

bool is_writable(const fs::path& host)
{
    return ::access(host.c_str(), W_OK) == 0;
}

std::string upper(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// The target is the file that the name led to when it was followed; the name itself is looked at only for
/// what it says, never followed again.
bool replaces_kept(std::string_view path, const fs::path& target, named_by whose)
{
    if (whose == named_by::person)
        return is_data_file(path) || is_kept(target.string());
    const bool is_its_own = upper(target.filename().string()) == upper(split_path(path).file());
    return !is_its_own && is_kept(target.string());
}

bool may_replace(std::string_view path, const fs::path& target, named_by whose)
{
    std::error_code error;
    const auto old = fs::status(target, error);
    // A link that leads nowhere would be replaced by a file, and no longer lead where it was meant to.
    const bool is_dangling = fs::is_symlink(fs::symlink_status(target, error));
    const bool is_other_kind = fs::exists(old) && !fs::is_regular_file(old);
    if (!target.has_filename() || is_dangling || is_other_kind || (fs::exists(old) && !is_writable(target)))
        return false;
    return is_writable(target.parent_path() / ".") && !replaces_kept(path, target, whose);
}

/// Whether anything is by that name, a link that leads nowhere too. A name behind a directory that may not be
/// searched can't be told missing, and counts as taken.
bool is_taken(std::string_view path)
{
    std::error_code error;
    return fs::symlink_status(host_path(path), error).type() != fs::file_type::not_found;
}

} // namespace

bool file_exists(std::string_view path)
{
    return file::open_for_reading(path).has_value();
}

bool is_program(std::string_view path)
{
    constexpr std::string_view magic = "\177ELF";
    const auto opened = file::open_for_reading(path);
    return opened && opened->read(0, magic.size()) == magic;
}

bool is_data_file(std::string_view path)
{
    constexpr std::array data_extensions{".CNT", ".DES", ".QX", ".DBF", ".NFO", ".DEX", ".DAT", ".WAV"};
    const auto extension = upper(std::string(split_path(path).extension));
    // One that is there but can't be read is somebody's data all the same.
    return std::ranges::find(data_extensions, extension) != data_extensions.end() && name_exists(path);
}

bool is_kept(std::string_view path)
{
    return is_data_file(path) || is_program(path);
}

bool same_file(std::string_view one, std::string_view other)
{
    std::error_code error;
    return fs::equivalent(host_path(one), host_path(other), error);
}

file_state state_of_file(std::string_view path)
{
    if (const auto opened = file::open_for_reading(path); opened && opened->size() <= largest_file)
        return file_state::readable;
    return is_taken(path) ? file_state::unreadable : file_state::missing;
}

file_contents read_file_and_state(std::string_view path)
{
    if (const auto opened = file::open_for_reading(path); opened && opened->size() <= largest_file)
        if (auto bytes = opened->read(0, largest_file))
            return {file_state::readable, std::move(*bytes)};
    return {is_taken(path) ? file_state::unreadable : file_state::missing, {}};
}

std::optional<std::string> read_file(std::string_view path)
{
    auto found = read_file_and_state(path);
    return found.state == file_state::readable ? std::optional(std::move(found.bytes)) : std::nullopt;
}

std::optional<std::string> read_file(const file& opened)
{
    return opened.size() <= largest_file ? opened.read(0, largest_file) : std::nullopt;
}

bool replaces_a_kept_file(std::string_view path, named_by whose)
{
    return replaces_kept(path, real_path(path), whose);
}

bool can_replace_file(std::string_view path, named_by whose)
{
    return may_replace(path, real_path(path), whose);
}

replace_result replace_file(std::string_view path, std::string_view bytes, std::string_view temporary_name,
                            named_by whose, const file* made_from)
{
    const auto target = real_path(path);
    if (!may_replace(path, target, whose))
        return replace_result::not_created;
    std::error_code error;
    const auto old = fs::status(target, error);

    const undisturbed writing;
    const auto temporary_path = (target.parent_path() / temporary_name).string();
    auto temporary = take_temporary(temporary_path);
    if (!temporary)
        return replace_result::not_created;
    if (fs::exists(old))
        fs::permissions(temporary_path, old.permissions(),
                        fs::perm_options::replace | fs::perm_options::nofollow, error);

    auto result = replace_result::ok;
    if (!fill(*temporary, bytes))
        result = replace_result::not_written;
    // Asked last, since another program may move its link or its files meanwhile.
    else if (made_from && made_from->is_at(target.string()))
        result = replace_result::not_created;
    else if (!rename_file(temporary_path, target.string()))
        result = replace_result::not_renamed;
    if (result != replace_result::ok)
        remove_file(temporary_path);
    return result;
}

bool save_file(std::string_view path, std::string_view bytes, named_by whose, const file* made_from)
{
    return replace_file(path, bytes, temporary_file_name, whose, made_from) == replace_result::ok;
}

bool can_replace_by_renaming(std::string_view from, std::string_view to, named_by whose)
{
    const auto target = real_path(to);
    struct stat folder {};
    struct stat target_folder {};
    const auto from_folder = fs::path(host_path(from)).parent_path() / ".";
    return may_replace(to, target, whose) && ::stat(from_folder.c_str(), &folder) == 0 &&
           ::stat((target.parent_path() / ".").c_str(), &target_folder) == 0 &&
           folder.st_dev == target_folder.st_dev;
}

bool replace_by_renaming(std::string_view from, std::string_view to, named_by whose)
{
    const auto target = real_path(to);
    return may_replace(to, target, whose) && rename_file(from, target.string());
}

bool write_temporary_file(std::string_view path, std::string_view bytes)
{
    const undisturbed writing;
    auto temporary = file::open_or_create(path);
    return temporary && fill(*temporary, bytes);
}

std::optional<std::string> pass_through_temporary_file(std::string_view path, std::string_view bytes)
{
    const undisturbed writing;
    auto temporary = take_temporary(std::string(path));
    if (!temporary || !remove_file(path) || !temporary->truncate(0) || !temporary->write(0, bytes))
        return std::nullopt;
    return temporary->read(0, bytes.size());
}

std::optional<file> create_file(std::string_view path, std::string_view bytes)
{
    const undisturbed writing;
    auto made = file::create_new(path);
    if (!made)
        return std::nullopt;
    if (fill(*made, bytes)) {
        pc().disk->sync_directory(real_path(path).parent_path());
        return made;
    }
    if (made->is_at(path))
        remove_file(path);
    return std::nullopt;
}

bool append_file(std::string_view path, std::string_view bytes)
{
    return append_stream(host_path(path), bytes);
}

bool rename_file(std::string_view from, std::string_view to)
{
    const fs::path target = host_path(to);
    if (!pc().disk->rename(host_path(from), target))
        return false;
    pc().disk->sync_directory(target.parent_path());
    return true;
}

bool remove_file(std::string_view path)
{
    const fs::path target = host_path(path);
    if (!pc().disk->remove(target))
        return false;
    pc().disk->sync_directory(target.parent_path());
    return true;
}

std::optional<file_claim> file_claim::take(std::string_view path)
{
    const auto lock_path = lock_file_of(path, ".lock");
    file_claim claim;
    claim.lock_ = file::open_to_lock(lock_path);
    // One that another user left behind can't be written, but locks as well.
    if (!claim.lock_)
        claim.lock_ = file::open_for_reading(lock_path);
    if (claim.lock_ && !claim.lock_->lock(file::lock_mode::at_once))
        return std::nullopt;
    return claim;
}

file_turn file_turn::take(std::string_view path)
{
    const auto lock_path = lock_file_of(path, ".turn");
    file_turn turn;
    turn.lock_ = file::open_to_lock(lock_path);
    if (!turn.lock_) {
        std::error_code error;
        const fs::path host(lock_path);
        const bool is_there = fs::exists(fs::symlink_status(host, error));
        // Where it may be written, the disk fails. One that another user left behind can't be written, but
        // locks as well.
        if (is_writable(is_there ? host : host.parent_path() / "."))
            turn.outcome_ = result::failed;
        else if (is_there)
            turn.lock_ = file::open_for_reading(lock_path);
    }
    if (turn.lock_ && !turn.lock_->lock(file::lock_mode::wait))
        turn.outcome_ = result::in_use;
    if (turn.is_taken())
        turn.undisturbed_ = std::make_unique<undisturbed>();
    return turn;
}

} // namespace platform
