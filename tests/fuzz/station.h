#pragma once

#include "support/fake_pc.h"

#include <map>

namespace fuzz {

/// Contents by name.
using file_set = std::map<std::string, std::string>;

/// Every file that the programs read, sound and small. The current contest is LOGS/TEST.DES, with the bands
/// SHORT.CNT, LONG.CNT, EMPTY.CNT and one whose file is missing. No fake PC may exist at the first call.
const file_set& sound_station();

/// Lays the sound station out. Each of the two bytes may be anything; 0 is a VGA, and the usual settings.
void set_up(support::fake_pc& pc, std::uint8_t screen, std::uint8_t options);

/// The files of former versions, which a station no longer has.
std::string first_version_log();
std::string sys_list();
std::string stations0_list();

} // namespace fuzz
