#pragma once

// The questions of QSL. An answer that will not do is asked for again; none comes back if the input ends.

#include "printouts/contest_date.h"
#include "printouts/label_params.h"

#include <optional>
#include <string>

namespace utilities {

/// Which QSOs get a label.
struct qsl_mask {
    /// Patterns for wildmat().
    std::string call;
    std::string locator;
    int least_distance = 0;
};

std::optional<qsl_mask> ask_qso_mask();
std::optional<bool> ask_whether_sorted();
std::optional<printouts::contest_date> ask_contest_date();
/// In MHz.
std::optional<std::uint32_t> ask_frequency();

std::optional<printouts::pparams> ask_print_params();
void show_print_params(const printouts::pparams& pp);

} // namespace utilities
