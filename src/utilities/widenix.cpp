/*
 * Prints the path that tv_path gives, provided the screen is 80 characters wide.
 */
#include "core/paths.h"
#include "platform/encoding.h"
#include "services/dvideo.h"
#include "utilities/command_line.h"
#include "utilities/programs.h"

namespace utilities {

int widenix(const platform::arguments& /*words*/)
{
    constexpr int columns_needed = 80;

    platform::print("WIDENIX v1.00\n");
    services::dstart();
    // lastrow is compared with 79 because it counts from 0. dstart runs before it is read.
    if (services::lastrow != columns_needed - 1) {
        platform::print("WIDENIX will only work with 80 chars per line!\n");
        return failure;
    }
    platform::print("%s\n", platform::printable(core::tv_path()).c_str());
    return exit_code_of_output();
}

} // namespace utilities
