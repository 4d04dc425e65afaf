/*
 * Prints the contest summary sheet and reads and writes the data file behind it. The parsed fields
 * go into the sheet along with the header of the log, and both directions of the file format are
 * compared with the same stored file.
 */
#include "fixtures.h"
#include "printouts/summary_sheet.h"

namespace printouts {
namespace {

using summary_sheet = printout_test;

std::string sheet_of(const core::header& h, const summary_data& data, print_quality NLQ)
{
    text_stream f;
    print_summary_sheet(f, {NLQ}, h, data);
    return f.bytes();
}

TEST_F(summary_sheet, shows_the_station_and_the_claim_or_lines_to_write_on)
{
    const auto h = short_log().h;
    EXPECT_EQ(sheet_of(h, parse_summary_data(expected("SHORT.DAT")), print_quality::ascii_only),
              expected("SUMMARY.ASC"));
    // Without data the sheet has lines to fill in by hand.
    EXPECT_EQ(sheet_of(h, {}, print_quality::draft), expected("BLANK.PRN"));
}

TEST_F(summary_sheet, full_fields_survive_their_file)
{
    const auto data = parse_summary_data(expected("SHORT.DAT"));
    EXPECT_EQ(data.DOK + data.modus, "Z1234M");
    EXPECT_EQ(summary_data_bytes(data), expected("SHORT.DAT"));
}

TEST_F(summary_sheet, a_line_too_long_spills_into_the_next_field_and_missing_ones_are_empty)
{
    // The second field takes 11 characters, "7 September"; the rest of that line runs on into the
    // third, " 20", and the fourth, "24".
    EXPECT_EQ(parse_summary_data("IARU\n7 September 2024\n"),
              (summary_data{"IARU", "7 September", " 20", "24"}));
}

TEST_F(summary_sheet, the_data_file_is_named_after_the_log_whatever_the_directory)
{
    // Only a dot behind the last slash or backslash starts an extension, so the dots in v1.2 and
    // LOGS.OLD stay. A name without an extension gets .DAT appended.
    EXPECT_EQ(summary_data_path("/logs/v1.2/SEP01.CNT"), "/logs/v1.2/SEP01.DAT");
    EXPECT_EQ(summary_data_path("\\LOGS.OLD\\SEP01"), "\\LOGS.OLD\\SEP01.DAT");
}

} // namespace
} // namespace printouts
