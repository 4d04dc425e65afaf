#include "core/text.h"
#include "services/name_fitting.h"

#include <gmock/gmock.h>

namespace services {
namespace {

using testing::ElementsAreArray;

/// Names in the chooser's width, a directory's a cell narrower for its '\'.
std::vector<std::string> fitted(const std::vector<std::string>& names)
{
    std::vector<name_in_cells> cells;
    for (const auto& name : names)
        cells.push_back({name, name.ends_with(".DES") ? 19U : 18U});
    return fitted_names(cells);
}

TEST(name_fitting, each_name_shows_what_tells_it_from_the_others)
{
    struct name_set {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> shown;
    };
    const name_set cases[] = {
        {"short names as they are",
         {"A.DES", "2024.DES", "Caf\xC3\xA9.DES",
          "\x8E"
          "BER.DES",
          "\xCE\xA3\xCE\xA9.DES"},
         {"A.DES", "2024.DES", "Caf\x82.DES",
          "\x8E"
          "BER.DES",
          "\xE4\xEA.DES"}},
        {"long names told apart by their end",
         {"contest-of-the-winter-season-number-00001.DES", "contest-of-the-winter-season-number-00002.DES",
          "contest-of-the-winter-season-number-10002.DES"},
         {"contest-...0001.DES", "contest...00002.DES", "contest...10002.DES"}},
        {"long names told apart by their beginning",
         {"2024 field day with a long name.DES", "2025 field day with a long name.DES"},
         {"2024 fie...name.DES", "2025 fie...name.DES"}},
        {"names alike at both ends show where they part",
         {"club contest, the log of station B, as it was sent in.DES",
          "club contest, the log of station C, as it was sent in.DES", "a directory with a long name"},
         {"...tation B...n.DES", "...tation C...n.DES", "a direc...ong name"}},
    };
    for (const auto& [what, names, shown] : cases)
        EXPECT_THAT(fitted(names), ElementsAreArray(shown)) << what;
}

} // namespace
} // namespace services
