#include "bench.h"
#include "core/text.h"
#include "services/colors.h"
#include "services/file_chooser.h"

namespace {

/// The chooser from its start to its first picture, on a folder of long names alike but for their number.
double opening_ms(int names)
{
    bench::pc pc;
    for (int number = 1; number <= names; ++number)
        pc.files.write(core::format("LOGS/MANY/contest-of-the-winter-season-number-%05d.DES", number), "");
    return bench::median_ms(5, [&] {
        pc.start([] {
            (void)services::file_select("\\LOGS\\MANY\\*.DES", services::menucol, services::menuinvcol);
        });
        bench::require(pc.screen.at(51, 7, 19) == "contest-...0001.DES", "showing the names");
    });
}

const bench::figure few("resolva: open the file chooser on 1,000 long names", 20, "ms",
                        [] { return opening_ms(1000); });

// Ten times as many names may take ten times as long, not a hundred times.
const bench::figure many("resolva: open the file chooser on 10,000 long names", 200, "ms",
                         [] { return opening_ms(10'000); });

} // namespace
