#pragma once

#include "core/multibnd.h"
#include "printouts/summary_data.h"

#include <optional>

namespace evaluation {

/// Lets the operator fill in the summary sheet of the band whose file is `cntname`, and keeps the entries in
/// its .DAT file. They are returned for printing even if that can't be written; none if the dialog is left.
std::optional<printouts::summary_data> print_intro(const core::contest& current, std::string_view cntname);

} // namespace evaluation
