/*
 * Repeats a trial with the failure one disk call later each time, until a run ends before the
 * failure is due.
 */
#include "support/disk_sweep.h"

#include <gtest/gtest.h>

namespace support {

void sweep_disk(fake_pc& pc, outage kind, const disk_trial& trial)
{
    const auto fail = kind == outage::passing ? &fake_disk::fail_once : &fake_disk::fail_from;
    pc.stop();
    const auto at_first = pc.files.snapshot();
    for (int call = 0;; ++call) {
        SCOPED_TRACE(testing::Message()
                     << (kind == outage::passing ? "failure" : "power cut") << " at disk call " << call);
        trial.prepare();
        (pc.disk.*fail)(fake_disk::call::any, call);
        trial.perform();
        // mend() leaves has_failed() as it was, so it can still be asked below.
        pc.disk.mend();
        if (!pc.disk.has_failed()) {
            EXPECT_GT(call, 0) << "The operation never came to the disk";
            return;
        }
        trial.check();
        pc.stop();
        pc.files.reset_to(at_first);
    }
}

} // namespace support
