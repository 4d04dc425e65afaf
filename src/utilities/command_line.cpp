#include "utilities/command_line.h"

#include "core/paths.h"
#include "platform/files.h"
#include "utilities/programs.h"

namespace utilities {

bool is_option(std::string_view word)
{
    if (!word.starts_with('/'))
        return word.starts_with('-');
    // The last character does not count: /D. and /D/ name a delimiter.
    const bool looks_like_path = word.find_first_of("/\\.", 1) < word.size() - 1;
    return !looks_like_path && !platform::file_exists(core::file_argument(word, ".CNT"));
}

int exit_code_of_output()
{
    if (!platform::print_has_failed())
        return success;
    platform::report_failure("Could not write to standard output!");
    return failure;
}

} // namespace utilities
