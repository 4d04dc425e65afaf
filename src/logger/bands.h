#pragma once

// Only the active band has its QSOs in memory. The others keep their totals and their half-typed QSO.

#include "logger/workspace.h"

#include <optional>

namespace logger {

/// Reads the band's QSOs, and mends a header that disagrees with them. False, with an empty list, if the
/// file can't be read.
bool read_qsos(workspace& work, std::size_t band);

/// Mends the header of every band on which a crash has left it behind the records.
void check_headers(workspace& work);

/// Makes the band the active one, reads its QSOs and shows it.
void enable_band(workspace& work, std::size_t band);
void disable_band(core::definition& def);

/// Whether there is another band to list, `listing`, or else another that was found to step to, and no
/// complete QSO would be left behind. Warns of the latter.
bool may_change_band(const workspace& work, bool listing);

/// Does nothing for none or for the active band. A band whose file the start would not log on, because it
/// can't be opened or is no contest file, is only said to be so, whether it was found at the start or not.
void change_band(workspace& work, std::optional<std::size_t> band);

/// The next band that was found, up or down the list and round its ends.
std::size_t neighbour_band(const workspace& work, bool upwards);

} // namespace logger
