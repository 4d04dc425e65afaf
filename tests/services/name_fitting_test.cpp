/*
 * Checks how a set of file names is shortened and spelled for a narrow list. Each set goes through
 * fitted_names in one call, because how a name is shown depends on the others beside it. Names go
 * in as UTF-8 and come out in the PC's own character set, one byte a cell.
 */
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
    // Only names ending in ".DES" count as files here; all others get 18 cells.
    for (const auto& name : names)
        cells.push_back({name, name.ends_with(".DES") ? 19U : 18U});
    return fitted_names(cells);
}

TEST(name_fitting, each_name_shows_what_tells_it_from_the_others)
{
    struct name_set {
        const char* what;
        std::vector<std::string> names;
        // In the same order as names, since the two are compared one by one.
        std::vector<std::string> shown;
    };
    // The season files show how much is kept: 00001 differs from 00002 in its last digit, but
    // 00002 and 10002 part only at the first of the five, so these two show all five digits and
    // one letter less at the front. Sigma and omega alone stay as PC symbols, while a word with
    // other Greek letters is spelled in Latin throughout. Where the spelling "Zima" meets a real
    // Zima.DES, the Cyrillic name shows its codes in hexadecimal and the real one stays. Some
    // literals are split because a hex escape would swallow a following 'B' or 'd'.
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
        {"Cyrillic in Latin letters",
         {"\xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0.DES", "\xD0\x9B\xD0\xB5\xD1\x82\xD0\xBE.DES",
          "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0.DES"},
         {"Zima.DES", "Leto.DES", "Shchuka.DES"}},
        {"Greek in Latin letters, also those the PC has as symbols",
         {"\xCE\xA7\xCE\xB5\xCE\xB9\xCE\xBC\xCF\x8E\xCE\xBD\xCE\xB1\xCF\x82.DES",
          "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1.DES"},
         {"Cheimonas.DES", "Sofia.DES"}},
        {"letters that lose their marks",
         {"\xC5\x81\xC3\xB3\xC4\x91\xC5\xBA.DES", "\xC5\x92uvre.DES"},
         {"L\xA2"
          "dz.DES",
          "OEuvre.DES"}},
        {"characters with no spelling as their codes, cut as any long name",
         {"\xE6\x97\xA5\xE6\x9C\xAC-2024.DES", "\xE4\xB8\xAD\xE5\x9B\xBD-2024.DES", "\xF0\x9F\x8E\x84.DES"},
         {"<65E5><6...2024.DES", "<4E2D><5...2024.DES", "<1F384>.DES"}},
        {"names that a spelling makes alike show codes, and the others stay",
         {"Zima.DES", "\xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0.DES", "Lodz.DES", "\xC5\x81odz.DES",
          "\xD0\x9B\xD0\xB5\xD1\x82\xD0\xBE.DES"},
         {"Zima.DES", "<417><43...430>.DES", "Lodz.DES", "<141>odz.DES", "Leto.DES"}},
    };
    for (const auto& [what, names, shown] : cases)
        EXPECT_THAT(fitted(names), ElementsAreArray(shown)) << what;
}

} // namespace
} // namespace services
