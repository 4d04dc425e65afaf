#pragma once

// The runs of QSL labels, on the standard printer. The parameters are converted ones.

#include "core/multibnd.h"
#include "printouts/label_params.h"

namespace evaluation {

/// The alignment pattern of one label.
void test_print(const printouts::pparams& pp);

/// Labels that ask for a card, for the QSOs that the operator selects.
void print_qsl(const core::contest& current, const core::definition& band, const printouts::pparams& pp);

/// Labels that thank for a card, each printed as soon as its callsign is typed.
void print_tnx_qsl(const core::contest& current, const core::definition& band, const printouts::pparams& pp);

} // namespace evaluation
