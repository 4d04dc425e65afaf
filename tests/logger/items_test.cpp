/*
 * Checks the functions that split a typed line into items and decide what an item can be: a time,
 * a report or a piece of a callsign. The tests call them directly with tables of texts, without a
 * screen or files. For times and reports one function tells whether the item has the right form
 * and another gives its value, and the tables show where the two differ.
 */
#include "logger/items.h"

#include <gtest/gtest.h>

namespace logger {
namespace {

TEST(items, blanks_and_commas_part_them)
{
    // Each call takes its item off the front of this view, so the loop must ask in the order of
    // the line. An empty item means that nothing is left.
    std::string_view line = " ,DL1ABC,,59001  JO62QM , ";
    for (const std::string_view item : {"DL1ABC", "59001", "JO62QM", ""})
        EXPECT_EQ(get_next_item(line), item);
}

TEST(items, times)
{
    // A colon makes an item a time by its form even if no clock shows it: 25:10 is recognised but
    // has no value. Four digits without a colon must be a real time, so 2400 is not recognised.
    // Hours may be left out before the colon, as in :30.
    const struct {
        const char* item;
        bool recognised;
        std::optional<time_of_day> time;
    } cases[] = {
        {"1432", true, {{14, 32}}}, {"14:32", true, {{14, 32}}}, {"9:5", true, {{9, 5}}},
        {":30", true, {{0, 30}}},   {"25:10", true, {}},         {"2400", false, {}},
        {"1260", false, {}},        {"932", false, {}},          {"123:4", false, {}},
        {"1:2:3", false, {}},       {"1A:30", false, {}},        {"", false, {}},
    };
    for (const auto& [item, recognised, time] : cases) {
        EXPECT_EQ(valid_time(item), recognised) << item;
        EXPECT_EQ(parse_time(item), time) << item;
    }
}

TEST(items, reports)
{
    // The mode decides where the report ends: 599 is 59 with number 9 in SSB but a full report in
    // CW. Numbers are filled up to three digits; with four the blank before them goes. A tone of 0
    // is dropped in CW. In aurora a number needs the A before it.
    const struct {
        mode qso_mode;
        const char* item;
        std::string meaning;
    } cases[] = {
        {mode::ssb, "59", "sent  59"},
        {mode::ssb, "599", "received  59 009"},
        {mode::ssb, "5901", "received  59 001"},
        {mode::ssb, "591234", "received  591234"},
        {mode::ssb, "59S", "received  59 000"},
        {mode::ssb, "5", "none"},
        {mode::ssb, "69001", "none"},
        {mode::ssb, "5912345", "none"},
        {mode::ssb, "5S9", "none"},
        {mode::cw, "59", "none"},
        {mode::cw, "599", "sent 599"},
        {mode::cw, "590", "sent  59"},
        {mode::cw, "590012", "received  59 012"},
        {mode::cw, "5991234", "received 5991234"},
        {mode::aurora, "57", "sent 57A"},
        {mode::aurora, "57A", "sent 57A"},
        {mode::aurora, "59A044", "received 59A 044"},
        {mode::aurora, "57044", "none"},
        {mode::aurora, "59A04S", "none"},
    };
    for (const auto& [qso_mode, item, meaning] : cases) {
        std::string found = "none";
        // The check comes first, so parse_rst gets just the items that passed it.
        if (valid_rst(item, qso_mode)) {
            const auto [received, text] = parse_rst(item, qso_mode);
            found = (received ? "received " : "sent ") + text;
        }
        EXPECT_EQ(found, meaning) << item;
    }
}

TEST(items, pieces_of_callsigns)
{
    for (const auto* item : {"ABC", "X", "ABCD", "AB/P", "ABC/MM"})
        EXPECT_TRUE(valid_suffix(item)) << item;
    for (const auto* item : {"A/P", "ABCDE", "AB/1", "AB/", "AB1", "AB/QRP", ""})
        EXPECT_FALSE(valid_suffix(item)) << item;

    // JO62 passes as a prefix too, so the form alone doesn't tell it from the start of a locator.
    for (const auto* item : {"OE/", "DL1", "G4", "9A1", "OE/DL1", "JO62"})
        EXPECT_TRUE(valid_prefix(item)) << item;
    for (const auto* item : {"123", "DL1A", "DL2000", "DL1ABC/5", ""})
        EXPECT_FALSE(valid_prefix(item)) << item;
}

} // namespace
} // namespace logger
