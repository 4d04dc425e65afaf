#pragma once

// The files that no write may replace. A write goes through a link to the file at its end, so that file
// is judged as well as the name.

#include <string_view>

namespace core {

enum class kept_file { none, data, program };

/// For a name that a person gave: why the file that a write under it would replace must stay. Logs and
/// the other data files (.CNT, .DES, .QX, .DBF, .NFO, .DEX) stay once they exist, and so do programs.
kept_file must_be_kept(std::string_view path);

/// For a file that a program writes of its own: whether the name is a link to a file of another name that
/// must stay. One of the same name is that very file, kept elsewhere.
bool leads_to_a_kept_file(std::string_view path);

} // namespace core
