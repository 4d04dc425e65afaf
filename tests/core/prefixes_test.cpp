/*
 * Checks how a call is split and normalised, and how PREFIXES.QX becomes a list of countries that
 * is searched by prefix. The fixture writes the table's text to disk and loads it from there, so
 * the tests go through the real parser. check_call_and_locator then joins both halves: the call
 * leads to a country, and the country's squares judge the locator.
 */
#include "core/callsign.h"
#include "core/prefixes.h"
#include "support/pc_test.h"
#include "support/sample_log.h"

namespace core {
namespace {

TEST(callsign, is_split_and_normalised)
{
    // Normalising drops P and the two-digit 55 but keeps the single digit 5. A text that can't be
    // split gives empty parts, while a prefix without a full call, as in OE/DL1, keeps the prefix
    // and still normalises to nothing.
    const struct {
        const char* raw;
        call_parts parts;
        const char* normalised;
    } cases[] = {
        {"DL1ABC", {"", "DL1ABC", ""}, "DL1ABC"},
        {"OE/DL1ABC/P", {"OE", "DL1ABC", "P"}, "OE/DL1ABC"},
        {"DL1ABC/5", {"", "DL1ABC", "5"}, "DL1ABC/5"},
        {"DL1ABC/55", {"", "DL1ABC", "55"}, "DL1ABC"},
        {"DL1ABC/QRP", {}, ""},
        {"DL1ABC/5/P", {}, ""},
        {"DL1ABCDEFGHIJ", {}, ""},
        {"/DL1ABC", {}, ""},
        {"OE3", {"OE3", "", ""}, ""},
        {"OE/DL1", {"OE", "", ""}, ""},
    };
    for (const auto& [raw, parts, normalised] : cases) {
        EXPECT_EQ(splitcall(raw), parts) << raw;
        EXPECT_EQ(make_norm_call(raw), normalised);
    }
}

class prefixes : public support::pc_test {
protected:
    country_list table(std::string_view text)
    {
        files.write("PREFIXES.QX", text);
        // value() throws if the text is refused, so a bad table ends the test here.
        return load_prefixes().value();
    }

    static std::string name_of(const countryinfo* country)
    {
        return country != nullptr ? country->name_eng : "none";
    }
};

TEST_F(prefixes, keys_are_collected_until_the_end_of_their_country)
{
    EXPECT_FALSE(load_prefixes());
    // Keys and END. are taken in either case and with blanks around them. The first NAME counts,
    // even an empty one, whereas PREFIXES lines add up. The lone END. closes a second, empty
    // country, which makes three in all.
    const auto countries =
        table("  ; NAME = Comment\r\n name = Deutschland  \r\nNAME=Second\r\nPREFIXES = dl da\r\n"
              "nonsense\r\nPREFIXES=DC\r\n end. \r\nEND.\r\n"
              "NAME =\r\nNAME_ENG=\r\nNAME=Second\r\nNAME_ENG=Later\r\nEND.\r\n; the end\r\nnot a key\r\n");
    ASSERT_EQ(countries.size(), 3);
    EXPECT_EQ(countries.begin()->name, "Deutschland");
    EXPECT_EQ(countries.begin()->name_eng, "");
    EXPECT_EQ(countries.begin()->prefixes, " DL DA DC ");
    const auto& unnamed = *std::next(countries.begin(), 2);
    EXPECT_EQ(unnamed.name + unnamed.name_eng, "") << "an empty first name is the name";
}

TEST_F(prefixes, a_file_that_is_no_table_is_none)
{
    const std::string table(support::few_prefixes);
    // Refused are texts without a country, countries without a single prefix, a last country that
    // lacks its END. and a text with a NUL inside.
    for (const auto& text :
         {std::string(), std::string("; no country yet\r\n"), std::string("; only a comment\r\nEND.\r\n"),
          std::string("NAME = Nowhere\r\nPREFIXES =\r\nEND.\r\nNAME = Elsewhere\r\nEND.\r\n"),
          table.substr(0, table.rfind("END.")), table + "NAME = Unfinished\r\n",
          table.substr(0, 40) + '\0' + table.substr(40)}) {
        files.write("PREFIXES.QX", text);
        EXPECT_FALSE(load_prefixes()) << text;
    }
}

TEST_F(prefixes, the_longest_prefix_wins_and_then_the_earlier_country)
{
    const auto countries =
        table("NAME_ENG=short\nPREFIXES=DL SV\nEND.\nNAME_ENG=long\nPREFIXES=SV DL1\nEND.\n");
    // DL1 is longer than DL and wins although its country comes later. SV is in both lists, so
    // there the order decides.
    EXPECT_EQ(name_of(countries.find_prefix("DL1ABC")), "long");
    EXPECT_EQ(name_of(countries.find_prefix("DL2ABC")), "short");
    EXPECT_EQ(name_of(countries.find_prefix("SV1ABC")), "short");
    EXPECT_EQ(name_of(countries.find_prefix("D")), "none");
    EXPECT_EQ(name_of(countries.find_prefix("")), "none");
}

TEST_F(prefixes, lines_and_lists_of_any_length_are_taken)
{
    std::string text = "NAME_ENG=" + std::string(1000, 'x') + "\nPREFIXES=DL\n";
    for (int line = 0; line < 1000; ++line)
        text += "SQUARES=JN58 JN59\n";
    // JO31 stands after a thousand other SQUARES lines, so the verdict is plausible only if the
    // last line was still collected. The closing END. has no line end.
    const auto countries = table(text + "SQUARES=JO31\nEND.");
    EXPECT_EQ(check_call_and_locator(countries, "DL1ABC", "JO31AA"), plausibility::plausible);
}

TEST_F(prefixes, the_installed_table_knows_who_can_be_where)
{
    files.install("PREFIXES.QX");
    const auto countries = load_prefixes().value();
    // The prefix before the slash decides: OE/DL1ABC is judged as OE, so JO62 is wrong for it
    // though right for DL1ABC. Squares in lower case aren't recognised.
    const std::tuple<const char*, const char*, plausibility> cases[] = {
        {"DL1ABC", "JO62QM", plausibility::plausible},
        {"GM4ABC", "IO85JW", plausibility::plausible},
        {"OE/DL1ABC/P", "JN88EE", plausibility::plausible},
        {"OE/DL1ABC", "JO62QM", plausibility::wrong_square},
        {"DL1ABC", "jo62qm", plausibility::wrong_square},
        {"QQ1ABC", "JO62QM", plausibility::unknown_prefix},
    };
    for (const auto& [call, locator, verdict] : cases)
        EXPECT_EQ(check_call_and_locator(countries, call, locator), verdict) << call << " in " << locator;
    // The country found must list the prefix itself, so a hit through a shorter prefix isn't
    // enough.
    for (const auto* prefix : {"DL", "OE", "PA", "F", "OM", "SP", "I", "HA", "S5", "ON", "LX", "SM"})
        EXPECT_THAT(items_of(countries.find_prefix(prefix)->prefixes), testing::Contains(prefix));
}

} // namespace
} // namespace core
