#pragma once

// The callsign of the QSO being entered, typed whole or in pieces and in any order.
// What would not fit into a record is refused with the beep.

#include "core/callsign.h"
#include "logger/workspace.h"

#include <string_view>

namespace logger {

/// Takes a whole callsign and checks it: country, dupe, locator. A prefix or an addition that it lacks stays
/// as it was.
void do_call(workspace& work, core::call_parts parts);

/// The item must pass valid_suffix().
void do_suffix(workspace& work, std::string_view item);

/// The item must pass valid_prefix(). A country prefix that the callsign has already is taken off.
void do_prefix(workspace& work, std::string_view item);

/// The item is a slash and an addition. One that the callsign has already is taken off.
void do_add(entry_state& entry, std::string_view item);

/// Like core::splitcall(), but also right for a bare call of under four characters, which only pieces can
/// make.
core::call_parts parts_of(const core::qso& contact);

} // namespace logger
