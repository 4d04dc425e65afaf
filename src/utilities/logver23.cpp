#include "platform/encoding.h"
#include "platform/paths.h"
#include "utilities/command_line.h"
#include "utilities/programs.h"

namespace utilities {
namespace {

std::vector<std::string> fill_file_list()
{
    return platform::find_files("*.DES");
}

} // namespace

int logver23(const platform::arguments& /*words*/)
{
    for (const auto& name : fill_file_list())
        platform::print("%s\n", platform::printable(name).c_str());
    return exit_code_of_output();
}

} // namespace utilities
