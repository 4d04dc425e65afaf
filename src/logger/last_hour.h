#pragma once

// The row that tells how the last hour went and where the contest is heading.

#include "logger/workspace.h"

namespace logger {

/// Without a usable base every share is 0.
void load_prediction_data(workspace& work);

/// The whole row, with the prediction.
void display_last_hour(const workspace& work);

/// The final result, if the contest goes on as the former ones did. Dashes where they give no clue.
void disp_result_prediction(const workspace& work);

} // namespace logger
