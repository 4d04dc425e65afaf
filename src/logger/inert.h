#pragma once

// Entry points that do nothing, on purpose: the logger has no station database attached, so every lookup
// comes back empty, and its logging screen has no help page.

#include "core/station_record.h"

#include <optional>
#include <string_view>

namespace logger {

inline std::uint16_t call_cnt = 0;

std::optional<core::callinfo> find_station(std::string_view call);
void load_call_index();
void load_locator_index();
void display_base_locs();
void kill_all_calls();

void logging_help();

} // namespace logger
