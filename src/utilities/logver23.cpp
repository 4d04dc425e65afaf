#include "platform/encoding.h"
#include "platform/paths.h"
#include "utilities/command_line.h"
#include "utilities/programs.h"

namespace utilities {
namespace {

std::optional<std::vector<std::string>> fill_file_list()
{
    return platform::list_files("*.DES");
}

} // namespace

int logver23(const platform::arguments& /*words*/)
{
    // An empty list would say that there are no contests here.
    const auto names = fill_file_list();
    if (!names)
        platform::print("Could not read the current directory!\n");
    else
        for (const auto& name : *names)
            platform::print("%s\n", platform::printable(name).c_str());
    const int printed = exit_code_of_output();
    return names ? printed : failure;
}

} // namespace utilities
