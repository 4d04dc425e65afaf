/*
 * Checks the licence texts that are derived from a call alone, by tables of calls and expected
 * texts. Most go through licence_class(), which is given a list of prefixes to choose the
 * country's rules; the Swiss rules are called directly. An empty text means that the rules have
 * nothing to say about the call.
 */
#include "platform/encoding.h"
#include "stationdb/callinfo.h"

#include <gtest/gtest.h>

namespace stationdb {
namespace {

// The prefix stands second in a list whose entries are framed by blanks. The result is converted
// to UTF-8 to match the literals here.
std::string told(const std::string& prefix, std::string_view call, bool german)
{
    return platform::utf8(licence_class(call, {.prefixes = " XX " + prefix + ' '}, german));
}

TEST(licence_texts, a_call_is_read_by_its_countrys_rules)
{
    // Prefix, call and English text. A digit behind the slash overrules the district, so OE1ABC/5
    // is in Oberösterreich. In OE3/DL1X the district counts, but the X of the foreign call makes
    // no contest station. F/F6KAB is read by its French part, while F/DL1ABC says nothing. For OM9
    // the number of letters decides: one is a contest, two a special and three a foreigner
    // station.
    const std::array<const char*, 3> cases[] = {
        {"DL", "DL0XYZ", "Clubstation (HF-licence)"},
        {"DL", "DB0XYZ", "Clubstation (VHF-licence)"},
        {"DL", "DA0XYZ", "Special station"},
        {"DL", "DA1XYZ", "Military foreigner"},
        {"DL", "DG0XYZ", "Individual licence (VHF)"},
        {"DL", "DH1XYZ", "Individual licence (lim. HF)"},
        {"DL", "DJ0XYZ", "Individual licence (HF)"},
        {"DL", "DE1XYZ", ""},
        {"DL", "D", ""},
        {"OE", "OE1XAB", "Vienna, clubstation"},
        {"OE", "OE9YAB", "Vorarlberg, YL station"},
        {"OE", "OE1ABC/5", "Oberösterreich"},
        {"OE", "OE3/DL1X", "Niederösterreich"},
        {"OE", "OE/DL1ABC", ""},
        {"PA", "PA6XYZ", "Special station"},
        {"PA", "PI5XYZ", "Army clubstation"},
        {"PA", "PI4XYZ", "Clubstation"},
        {"PA", "PA3X", "Individual licence (HF), contest station"},
        {"F", "TM5A", "Special station"},
        {"F", "F1KAB", "Individual licence (VHF)"},
        {"F", "F/F6KAB", "Clubstation"},
        {"F", "F6KABC", "Individual licence (HF)"},
        {"F", "F/DL1ABC", ""},
        {"OM", "OM3K", "Clubstation"},
        {"OM", "OM9A", "Contest station"},
        {"OM", "OM9AB", "Special station"},
        {"OM", "OM9ABC", "Foreigner station"},
        {"OM", "OM3AB", "Individual licence (HF)"},
        {"SP", "SR9PA", "Individual licence, special station"},
        {"SP", "SO9KAB", "Clubstation, foreigner"},
        {"SP", "SN9KAB", "Contest station"},
        {"SP", "SP/DL1ABC", ""},
        {"I", "IW2ABC", "VHF licence"},
        {"I", "I4ABC", "HF licence"},
        {"HA", "HG5KAB", "Clubstation (VHF)"},
        {"HA", "HA5KA", "Individual licence (HF)"},
        {"HA", "HG1Z", "Contest station"},
        {"S5", "S50C", "Clubstation"},
        {"S5", "S59ABC", "Clubstation"},
        {"S5", "S59A", "Individual licence"},
        {"ON", "OT4A", "Contest station"},
        {"ON", "ON8AB", "Foreign licence"},
        {"ON", "ON3AB", ""},
        {"LX", "LX9AB", "Clubstation"},
        {"LX", "LX/DL1ABC", ""},
        {"SM", "SH7ABC", "Beginner's licence"},
        {"IS", "IS0ABC", ""},
        {"HB9", "HB9ABC", ""},
    };
    for (const auto& [prefix, call, text] : cases)
        EXPECT_EQ(told(prefix, call, false), text) << call;
    EXPECT_EQ(told("OE", "OE3X", true), "Niederösterreich, Konteststation");
}

TEST(licence_texts, the_swiss_ones_are_always_english)
{
    // With three letters the first one decides: L still means HF, M already VHF. HB9ZZ, with two,
    // is HF in spite of its Z.
    const std::pair<const char*, const char*> cases[] = {
        {"HB4F", "Military clubstation"}, {"HB9F", "Clubstation"},   {"HB9ZZ", "HF license"},
        {"HB9LZZ", "HF license"},         {"HB9MAA", "VHF license"},
    };
    for (const auto& [call, text] : cases) {
        licence_text info{.german = true};
        // Called directly, since licence_class() gives no text for HB9ABC in the table above.
        // German is asked for and English still expected.
        info_hb9(call, info);
        EXPECT_EQ(info.text, text);
    }
}

} // namespace
} // namespace stationdb
