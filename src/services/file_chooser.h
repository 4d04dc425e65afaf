#pragma once

#include "core/secmem.h"
#include "services/colors.h"

#include <optional>
#include <string>

namespace services {

struct fentry {
    bool dir;
    std::string name;
};

/// Whether `one` is listed before `other`: "..", the directories, the files, each by name.
bool filesortfunc(const fentry& one, const fentry& other);

/// The subdirectories of the mask's directory and the files that match it, sorted.
core::guarded_vector<fentry> fill_files(std::string_view mask);

/// Lets the operator walk the directories from the mask's and pick a file that matches it.
/// Its full path, or none for Esc. The window is in `col1`, the bar in `col2`.
std::optional<std::string> file_select(std::string_view mask, attribute col1, attribute col2);

} // namespace services
