#pragma once

#include "support/fake_pc.h"

#include <map>

namespace fuzz {

/// One thing to do with the fuzzer's bytes in the sound station.
struct trial {
    std::function<void(support::fake_pc& pc, std::string_view bytes)> run;
    /// Bytes with which all goes well.
    std::vector<std::string> seeds;
};

using target = std::vector<trial>;

std::map<std::string, target> all_targets();

/// Ends the process as a finding unless the condition holds.
void require(bool holds, const char* what);

} // namespace fuzz
