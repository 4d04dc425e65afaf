#include "core/kept_files.h"

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

/// Programs have no extension here, so an export called QSL would take the place of one.
kept_file as_named(std::string_view path)
{
    if (platform::is_data_file(path))
        return kept_file::data;
    return platform::is_program(path) ? kept_file::program : kept_file::none;
}

} // namespace

kept_file must_be_kept(std::string_view path)
{
    const auto named = as_named(path);
    return named != kept_file::none ? named : as_named(platform::replaced_file(path));
}

bool leads_to_a_kept_file(std::string_view path)
{
    const auto replaced = platform::replaced_file(path);
    const bool is_its_own =
        upper(platform::split_path(replaced).file()) == upper(platform::split_path(path).file());
    return !is_its_own && as_named(replaced) != kept_file::none;
}

} // namespace core
