#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// The menu for QSL labels. Their geometry is kept in PRINTER.QX of the program directory.
void do_qsl_print(workspace& work);

} // namespace evaluation
