#pragma once

#include "core/band_log.h"
#include "support/pc_test.h"

namespace printouts {

class printout_test : public support::pc_test {
protected:
    printout_test();

    /// 16 QSOs in three countries and twelve squares, before and after midnight, with a dupe, an unknown
    /// prefix, a QSO in CW and serial numbers that pass 1000.
    static core::band_log short_log();

    /// 58 QSOs over both days; the fourth is a dupe, and the serial numbers pass 1000.
    static core::band_log two_page_log();

    /// A file of tests/printouts/expected.
    static std::string expected(const std::string& name);
};

} // namespace printouts
