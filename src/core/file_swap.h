#pragma once

// Files of one folder that make sense only together are replaced as one. The new ones are completed under
// temporary names; then a journal of the renames is saved, and from that moment they count.
// A folder is what a bare file name can be appended to: "", "A:", or a path that ends in a separator.

#include <optional>
#include <string>
#include <vector>

namespace core {

/// The names are bare file names.
struct replacement {
    std::string name;
    std::string temporary;
    std::string bytes;
};

/// The path of the file that could not be written; none if all went well.
using failed_file = std::optional<std::string>;

/// After a failure or a power cut the files are all the old ones or, once finish_swap() has run, all the new.
[[nodiscard]] failed_file swap_files(const std::string& folder, const std::vector<replacement>& files);

/// Completes an interrupted swap, if there is one. Until it succeeds the files must not be used.
[[nodiscard]] failed_file finish_swap(const std::string& folder);

} // namespace core
