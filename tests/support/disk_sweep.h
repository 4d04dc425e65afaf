#pragma once

#include "support/fake_pc.h"

#include <functional>

namespace support {

enum class outage {
    /// One call fails, and the disk works again.
    passing,
    /// Nothing reaches the disk from that call on, not even what would clean up: a power cut.
    lasting
};

struct disk_trial {
    /// Leads up to the operation, on a sound disk.
    std::function<void()> prepare = [] {};
    std::function<void()> perform;
    /// Judges a run in which a call has failed. The disk is sound again.
    std::function<void()> check;
};

/// Runs the trial with the first disk call of `perform` failing, then with the second, and so on. Each run
/// starts from the files that are there now. The last run meets no failure, and is left for the caller to
/// judge.
void sweep_disk(fake_pc& pc, outage kind, const disk_trial& trial);

} // namespace support
