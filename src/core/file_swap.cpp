#include "core/file_swap.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace core {
namespace {

/// Two lines for each file: its temporary name and its real one.
std::string journal_path()
{
    return program_file("SWAP.QX");
}

bool is_bare_name(std::string_view name)
{
    return platform::split_path(name).folder().empty();
}

/// A rename asks for no write permission, and one that can never succeed would block the files for good.
bool may_replace(const std::string& path)
{
    return !platform::is_directory(path) &&
           (!platform::file_exists(path) || platform::file::open_for_update(path));
}

failed_file prepare(const std::vector<replacement>& files)
{
    std::string journal;
    for (const auto& file : files) {
        const auto path = program_file(file.name);
        if (!may_replace(path) || !platform::write_temporary_file(program_file(file.temporary), file.bytes))
            return path;
        journal += file.temporary + "\r\n" + file.name + "\r\n";
    }
    return platform::save_file(journal_path(), journal) ? failed_file{} : journal_path();
}

} // namespace

failed_file swap_files(const std::vector<replacement>& files)
{
    const platform::undisturbed swapping;
    if (auto failed = finish_swap())
        return failed;
    if (auto failed = prepare(files)) {
        for (const auto& file : files)
            platform::remove_file(program_file(file.temporary));
        return failed;
    }
    return finish_swap();
}

failed_file finish_swap()
{
    if (!platform::file_exists(journal_path()))
        return std::nullopt;
    const auto journal = platform::read_file(journal_path());
    if (!journal)
        return journal_path();

    const platform::undisturbed swapping;
    line_reader lines(*journal);
    while (const auto temporary = lines.next()) {
        const auto name = lines.next().value_or("");
        if (name.empty() || !is_bare_name(name) || !is_bare_name(*temporary))
            continue;
        const auto from = program_file(*temporary);
        if (platform::file_exists(from) && !platform::rename_file(from, program_file(name)))
            return program_file(name);
    }
    return platform::remove_file(journal_path()) ? failed_file{} : journal_path();
}

} // namespace core
