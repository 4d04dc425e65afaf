/*
 * Compares exported logs and single export lines byte by byte with stored files and literal text.
 * Whole logs go through export_bytes(), single contacts straight through the two line writers,
 * which share a signature and so fit one table of cases.
 */
#include "fixtures.h"
#include "printouts/export_lines.h"

namespace printouts {
namespace {

using export_lines = printout_test;

TEST_F(export_lines, a_log_becomes_an_sdf_or_a_csv_file)
{
    EXPECT_EQ(export_bytes(export_format::sdf, ':', short_log().qsos), expected("SHORT.SDF"));
    EXPECT_EQ(export_bytes(export_format::csv, ';', short_log().qsos), expected("SHORT.CSV"));
}

TEST_F(export_lines, codes_stand_for_tabulator_blank_columns_and_nothing)
{
    // The sent report is joined with the serial number padded to three digits, so "59" and 12 give
    // 59012, while the received 57023 is printed as it stands.
    const core::qso q{14, 5, 12, "N0CALL", "N0CALL", "JO62QM", "57023", "59", 311, 45};
    const struct {
        decltype(&write_sdf_line) write;
        char delim;
        std::string line;
    } cases[] = {
        {write_sdf_line, '#', "  12#14:05#N0CALL        #  59012#  57023#JO62QM# 311# 45#"},
        {write_sdf_line, 'F', "  12    14:05   N0CALL            59012     57023  JO62QM    311     45"},
        {write_csv_line, 'F', "12      14  05  N0CALL          59012     57023    JO62QM   311     45"},
        {write_csv_line, 'T', "12\t14\t05\tN0CALL\t59012\t57023\tJO62QM\t311\t45\t"},
        {write_csv_line, 'S', "12 14 05 N0CALL 59012 57023 JO62QM 311 45 "},
        {write_csv_line, delimiter::none, "121405N0CALL5901257023JO62QM31145"},
    };
    for (const auto& [write, delim, line] : cases) {
        text_stream f;
        write(f, delim, q);
        EXPECT_EQ(f.bytes(), line + "\r\n");
    }
    // Without any contacts the CSV export still has its heading line, padded to columns like the
    // data.
    EXPECT_EQ(export_bytes(export_format::csv, 'F', {}),
              "Nummer  Std Min Call            RST geg   RST erh  Locator  Punkte  Richtung\r\n");
}

} // namespace
} // namespace printouts
