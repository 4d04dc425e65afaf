#pragma once

// The locator of the QSO being entered.

#include "logger/workspace.h"

#include <string_view>

namespace logger {

/// Takes a locator or a tail of one, scores it and tells what is new about it. `source` is where a whole
/// locator came from. What makes no valid locator changes nothing.
void calc_loc(workspace& work, std::string_view item, locator_source source = locator_source::typed);

/// After a new callsign: moves a completed locator into the station's country, and warns of any that is not
/// in it.
void fit_locator_to_call(workspace& work);

void drop_locator(entry_state& entry);

} // namespace logger
