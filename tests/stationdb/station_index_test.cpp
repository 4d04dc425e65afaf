/*
 * Checks memory that is reached by handle and offset, and then the indexes that lead from a key to
 * a position. The index tests append entries or write DEX files, and compare search() or
 * listing(), which puts an index into one string of key@position. Loading keeps the order of the
 * file, while sort() and update() put the entries in order by key.
 */
#include "core/secmem.h"
#include "stationdb/index_set.h"
#include "support/pc_test.h"

namespace stationdb {
namespace {

using namespace std::string_literals;
using indexes = support::pc_test;

std::string listing(const station_index& index)
{
    std::string text;
    for (std::size_t number = 0; number < index.size(); ++number)
        text += std::string(index[number].key) + '@' + std::to_string(index[number].pos) + ' ';
    return text;
}

TEST(handle_memory, a_bad_handle_or_range_touches_nothing)
{
    const auto blocks_before = core::alloc_cnt();
    const HMEM block = hmem_alloc(4);
    const HMEM freed = hmem_alloc(4);
    hmem_free(freed);
    // The second free of the same handle must do nothing; the block count at the end would show a
    // miscount.
    hmem_free(freed);
    ASSERT_TRUE(hmem_write(block, "abcd", 0));

    // Two bytes don't fit at offset 3 of a block of 4. At UINT32_MAX the end, offset plus 2, would
    // wrap round to 1 in 32 bits and look valid.
    std::string buffer = "xy";
    const std::pair<HMEM, std::uint32_t> cases[] = {
        {0, 0}, {freed, 0}, {block, 3}, {block, 5}, {block, UINT32_MAX}};
    for (const auto& [handle, offset] : cases) {
        EXPECT_FALSE(hmem_write(handle, buffer, offset));
        EXPECT_FALSE(hmem_read(handle, buffer, offset));
    }
    EXPECT_EQ(buffer, "xy");
    EXPECT_TRUE(hmem_read(block, buffer, 2));
    EXPECT_EQ(buffer, "cd");
    hmem_free(block);
    EXPECT_EQ(core::alloc_cnt(), blocks_before);
}

TEST(handle_memory, the_sort_copes_with_equal_keys_and_keeps_to_its_range)
{
    std::string bytes = "z";
    // The letters rise and fall again: places 0 to 3999 give 'a', 8000 to 11999 give 'c', and
    // 19999 is back at 'a'. That makes 8000 'a', 8000 'b' and 4000 'c'.
    for (int place = 0; place < 20000; ++place)
        bytes += static_cast<char>('a' + std::min(place, 19999 - place) / 4000);
    bytes += 'a';
    const HMEM block = hmem_alloc(bytes.size());
    hmem_write(block, bytes, 0);

    // The 'z' in front and the 'a' behind lie outside the range. Either would change places if the
    // sort reached one byte too far.
    quicksort(block, 1, 20000, 1, [](auto one, auto other) { return one.compare(other); });
    hmem_read(block, bytes, 0);
    EXPECT_TRUE(bytes ==
                'z' + std::string(8000, 'a') + std::string(8000, 'b') + std::string(4000, 'c') + 'a');
    hmem_free(block);
}

TEST_F(indexes, only_whole_entries_are_loaded_and_no_more_than_can_be_counted)
{
    EXPECT_TRUE(load_call_index().empty());
    // 91 bytes are a header of 8, five entries of 16 and 3 bytes left over, which are dropped. The
    // last file has bytes for 124999 entries, but loading stops at 65535.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {3, 0}, {8, 0}, {8 + 16 * 5 + 3, 5}, {2'000'000, 65535}};
    for (const auto& [bytes, entries] : cases) {
        files.write("STATIONS.DEX", std::string(bytes, 'x'));
        EXPECT_EQ(load_call_index().size(), entries) << bytes;
    }
}

TEST_F(indexes, equal_keys_sort_by_position_and_the_first_is_found)
{
    station_index multis(multi_index, 4);
    // 65793 is 0x10101, whose low 16 bits are 257. A comparison of those alone would put it before
    // 423.
    multis.append({.multi = "R01"}, 65793);
    multis.append({.multi = ""}, 340);
    multis.append({.multi = "R01"}, 423);
    multis.append({.multi = "B10"}, 70000);
    multis.sort();
    // The entry with the empty key is gone: it was not taken into the index.
    EXPECT_EQ(listing(multis), "B10@70000 R01@423 R01@65793 ");
    // The key is filled up with NULs to 11 bytes, and the position follows with its low byte
    // first: 70000 is 0x11170, so 70 11 01 00.
    EXPECT_EQ(multis.as_file("").bytes.substr(0, 23), "INDEX   B10\0\0\0\0\0\0\0\0\x70\x11\x01\0"s);
    EXPECT_EQ(multis.search("R01"), 1U);
    // Neither the beginning of a key nor a key with something added counts as a match.
    for (const char* absent : {"A", "R0", "R011", "Z"})
        EXPECT_EQ(multis.search(absent), std::nullopt) << absent;
}

TEST_F(indexes, a_file_in_any_order_gives_the_first_entry_with_the_key)
{
    const auto index_file = [](const std::vector<index_entry>& entries) {
        core::byte_writer file;
        file.put("INDEX   ");
        for (const auto& [key, pos] : entries) {
            file.text(key.view(), 11);
            file.u32(pos);
        }
        return file.bytes();
    };
    const struct {
        std::vector<index_entry> entries;
        const char* key;
        std::optional<std::size_t> found;
    } cases[] = {
        {{{"R01", 506}, {"B10", 340}, {"R01", 257}, {"A7", 423}}, "R01", 0},
        {{{"R01", 506}, {"B10", 340}, {"R01", 257}, {"A7", 423}}, "B10", 1},
        {{{"R01", 506}, {"B10", 340}, {"R01", 257}, {"A7", 423}}, "A7", 3},
        {{{"R01", 506}, {"B10", 340}, {"R01", 257}, {"A7", 423}}, "C", std::nullopt},
        // Sorted as far as the comparison looks, and no further.
        {{{"ABCDEFZ", 257}, {"ABCDEFA", 340}}, "ABCDEFA", 1},
        {{{"A7", 423}, {"B10", 340}, {"R01", 257}, {"R01", 506}}, "R01", 2},
    };
    // The expected numbers are places in the file as written, so R01 is found at 0 although its
    // other entry has the lower position. ABCDEFA must be matched in full, or the entry before it
    // would be taken.
    for (const auto& [entries, key, found] : cases) {
        files.write("MULTIS.DEX", index_file(entries));
        EXPECT_EQ(load_multi_index().search(key), found) << key;
    }
}

TEST_F(indexes, an_update_removes_by_position_inserts_in_order_and_saves)
{
    // Positions 0 and 999 belong to no entry, so nothing is removed there. In the fourth step the
    // old entry and the new one share position 423: the removal has to come first, or it would
    // take DA0A too.
    const struct {
        std::optional<index_entry> added;
        std::uint32_t removed;
        const char* expected;
    } steps[] = {
        {index_entry{"DL1ABC", 257}, 0, "DL1ABC@257 "},
        {index_entry{"OE3/DL1ABC/P", 340}, 0, "DL1ABC@257 OE3/DL1ABC/P@340 "},
        {index_entry{"G4ABC", 423}, 999, "DL1ABC@257 G4ABC@423 OE3/DL1ABC/P@340 "},
        {index_entry{"DA0A", 423}, 423, "DA0A@423 DL1ABC@257 OE3/DL1ABC/P@340 "},
        {std::nullopt, 340, "DA0A@423 DL1ABC@257 "},
    };
    auto calls = load_call_index();
    for (const auto& [added, removed, expected] : steps) {
        ASSERT_EQ(calls.update(added, removed), std::nullopt);
        EXPECT_EQ(listing(calls), expected);
        // Loading again shows that the update reached the file and not just the index in memory.
        EXPECT_EQ(listing(load_call_index()), expected);
    }
}

} // namespace
} // namespace stationdb
