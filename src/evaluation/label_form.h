#pragma once

#include "printouts/label_params.h"

namespace evaluation {

/// The form for the labels' geometry. There is no cancelling: Esc discards only the typing in one field.
void print_params(printouts::pparams& pp);

} // namespace evaluation
