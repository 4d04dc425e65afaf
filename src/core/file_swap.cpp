#include "core/file_swap.h"

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace core {
namespace {

/// Two lines for each file: its temporary name and its real one.
constexpr char journal_name[] = "SWAP.QX";

bool is_bare_name(std::string_view name)
{
    return platform::split_path(name).folder().empty();
}

/// Every temporary name holds a '$' and no real one does, so a journal that is not ours can never
/// rename one data file over another.
bool is_temporary_of(std::string_view temporary, std::string_view name)
{
    return is_bare_name(temporary) && is_bare_name(name) && temporary.find('$') != std::string_view::npos &&
           name.find('$') == std::string_view::npos;
}

/// A rename asks for no write permission, and one that can never succeed would block the files for good.
bool may_replace(const std::string& temporary, const std::string& path)
{
    return platform::can_replace_by_renaming(temporary, path) &&
           (!platform::file_exists(path) || platform::file::open_for_update(path));
}

failed_file prepare(const std::string& folder, const std::vector<replacement>& files)
{
    std::string journal;
    for (const auto& file : files) {
        const auto path = folder + file.name;
        const auto temporary = folder + file.temporary;
        if (!may_replace(temporary, path) || !platform::write_temporary_file(temporary, file.bytes))
            return path;
        journal += file.temporary + "\r\n" + file.name + "\r\n";
    }
    const auto journal_path = folder + journal_name;
    return platform::save_file(journal_path, journal) ? failed_file{} : journal_path;
}

} // namespace

failed_file swap_files(const std::string& folder, const std::vector<replacement>& files)
{
    const platform::undisturbed swapping;
    if (auto failed = finish_swap(folder))
        return failed;
    if (auto failed = prepare(folder, files)) {
        for (const auto& file : files)
            platform::remove_file(folder + file.temporary);
        return failed;
    }
    return finish_swap(folder);
}

failed_file finish_swap(const std::string& folder)
{
    const auto journal_path = folder + journal_name;
    if (!platform::file_exists(journal_path))
        return std::nullopt;
    const auto journal = platform::read_file(journal_path);
    if (!journal)
        return journal_path;

    const platform::undisturbed swapping;
    line_reader lines(*journal);
    while (const auto temporary = lines.next()) {
        const std::string name(lines.next().value_or(""));
        if (name.empty() || !is_temporary_of(*temporary, name))
            continue;
        const auto from = folder + std::string(*temporary);
        // A link stays, and the file it leads to is swapped.
        if (platform::file_exists(from) && !platform::replace_by_renaming(from, folder + name))
            return folder + name;
    }
    return platform::remove_file(journal_path) ? failed_file{} : journal_path;
}

} // namespace core
