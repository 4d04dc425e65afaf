#include "core/trace.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"

namespace core {
namespace {

/// Empty while the trace is off.
std::string error_file;

} // namespace

void start_log(std::optional<std::string_view> name)
{
    error_file = name ? program_file(*name) : "";
    if (name && !platform::save_file(error_file, ""))
        error_file.clear();
}

void error_log(const char* module, const char* pattern, ...)
{
    if (error_file.empty())
        return;
    va_list values;
    va_start(values, pattern);
    const auto message = vformat(pattern, values);
    va_end(values);
    // A trace that fails must not disturb the work it traces.
    (void)platform::append_file(error_file, with_dos_line_ends(format("%s: %s\n", module, message.c_str())));
}

} // namespace core
