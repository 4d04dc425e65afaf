#pragma once

// Each file in this folder registers its figures; the program prints them beside their targets.
//
//     const bench::figure loading("resolva: load 2,000 QSOs", 50, "ms", [] {
//         bench::pc pc;
//         pc.files.write("TEST.CNT", ...);
//         return bench::median_ms(21, [&] { ... });
//     });

#include "support/fake_pc.h"

#include <functional>
#include <string>

namespace bench {

/// A measurement that is to stay at or below its target. Define it at namespace scope.
struct figure {
    figure(std::string name, double target, std::string unit, std::function<double()> measure);
};

/// How long the work takes.
double time_ms(const std::function<void()>& work);

/// The median of so many samples.
double median(int runs, const std::function<double()>& sample);

/// The median time of so many runs.
double median_ms(int runs, const std::function<void()>& work);

/// Ends the program: a figure of something that did not work would be a lie.
void require(bool condition, const char* what);

/// The tests' PC, but with a disk that really syncs.
class pc : public support::fake_pc {
public:
    pc() { platform::pc().disk = &real_disk_; }
    ~pc() { stop(); }

private:
    platform::disk_drive real_disk_;
};

} // namespace bench
