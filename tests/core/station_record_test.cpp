/*
 * Checks the station table byte by byte: records with fields of fixed width, texts kept in a
 * separate info file, and the header that describes the fields. A record holds the offset of its
 * text, so write_entry fills both writers together and read_entry needs both files.
 */
#include "core/station_record.h"
#include "support/pc_test.h"

namespace core {
namespace {

using namespace std::string_literals;
using station_table = support::pc_test;

std::optional<callinfo> read(std::string_view record, std::string_view info_file)
{
    byte_reader table(record);
    return read_entry(table, info_file);
}

TEST_F(station_table, a_record_is_padded_with_nul_and_points_at_its_text)
{
    const callinfo station{.call = "OE3X",
                           .qrv_on = "NNXNNNNNNNNNNNN",
                           .locator = "JN78SB JN88AA",
                           .loc_date = 9506,
                           .multi = "N01",
                           .multi_date = 103,
                           .info = "Hilltop",
                           .info_idx = 70000};
    byte_writer table;
    byte_writer texts;
    // Filling the info file to 70000 bytes makes the next text start there, which is the offset
    // the record must carry.
    texts.text(info_file_head, 70000);
    ASSERT_TRUE(write_entry(table, texts, station));
    // The widths are 1 + 12 + 7 + 15 + 34 + 4 + 6 + 4 = 83 bytes. Numbers are padded with zeros,
    // so 103 becomes 0103.
    EXPECT_EQ(table.bytes(), " OE3X" + std::string(8, '\0') + "0070000NNXNNNNNNNNNNNNJN78SB JN88AA" +
                                 std::string(21, '\0') + "9506N01\0\0\0"s + "0103");
    EXPECT_EQ(texts.bytes().substr(70000), "Hilltop\0"s);
    EXPECT_EQ(read(table.bytes(), texts.bytes()), station);
    EXPECT_EQ(read(table.bytes().substr(1), texts.bytes()), std::nullopt);
}

TEST_F(station_table, only_a_text_needs_room_in_the_info_file)
{
    byte_writer table;
    byte_writer texts;
    texts.text(info_file_head, 10'000'000);
    // Offset 10000000 has eight digits and the field seven. The refused entry must leave both
    // writers as they were, so the next record starts at byte 0.
    EXPECT_FALSE(write_entry(table, texts, {.call = "DL1ABC", .info = "too far"}));
    EXPECT_TRUE(write_entry(table, texts, {.call = "OE3/DL1ABC/P"}));
    EXPECT_EQ(table.bytes().substr(0, 20), " OE3/DL1ABC/P0000000");
    EXPECT_EQ(texts.bytes().size(), 10'000'000U);
}

TEST_F(station_table, an_info_text_is_cut_to_80_characters_and_a_wild_offset_gives_none)
{
    // The head takes 8 bytes and "short" with its NUL 6, so the x's fill offsets 14 to 113 and
    // offset 111 leaves three.
    const auto texts = "INFO    short\0"s + std::string(100, 'x');
    const std::pair<const char*, std::string> cases[] = {
        {"      8", "short"}, {"0000014", std::string(80, 'x')},
        {"0000111", "xxx"},   {"       ", ""},
        {"9999999", ""},      {"-000001", ""},
    };
    for (const auto& [offset, text] : cases)
        EXPECT_EQ(read(std::string(13, ' ') + offset + std::string(63, ' '), texts)->info, text) << offset;
}

TEST_F(station_table, a_header_is_known_by_its_shape_and_its_fields)
{
    auto head = new_db_header(station_fields);
    head.rec_count = 70000;
    const auto bytes = db_head_bytes(head, station_fields);
    ASSERT_EQ(bytes.size(), station_header_size);
    // Numbers are stored low byte first: 70000 is 70 11 01 00, the header's 257 bytes are 01 01
    // and the record's 83 are 53 00.
    EXPECT_EQ(bytes.substr(0, 12), "\x03\x18\x09\x07\x70\x11\x01\x00\x01\x01\x53\x00"s);
    EXPECT_EQ(bytes.substr(64, 18), "INFO_IDX\0\0\0N\0\0\0\0\x07\0"s);
    EXPECT_EQ(bytes.back(), '\r');
    EXPECT_EQ(load_db_header(bytes, station_fields)->rec_count, 70000U);

    EXPECT_FALSE(load_db_header(bytes.substr(0, 256), station_fields));
    // These offsets hit the version, the header and record sizes, the first field's name and type,
    // and the last field's length.
    for (const std::size_t spoiled : {0, 8, 10, 32, 43, 240}) {
        auto foreign = bytes;
        ++foreign[spoiled];
        EXPECT_FALSE(load_db_header(foreign, station_fields)) << spoiled;
    }
}

} // namespace
} // namespace core
