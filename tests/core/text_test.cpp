/*
 * Checks the text helpers, the completion and display of paths, the trace file and the recognition
 * of OS/2. Plain tests cover what works on strings alone; those that need files or a simulated PC
 * use the pc_test fixture.
 */
#include "core/paths.h"
#include "core/system.h"
#include "core/text.h"
#include "core/trace.h"
#include "support/pc_test.h"

namespace core {
namespace {

std::vector<std::string_view> lines_of(std::string_view text, std::size_t limit)
{
    std::vector<std::string_view> lines;
    // An empty line is still an optional with a value, so the loop ends only when next returns
    // none.
    for (line_reader reader(text); const auto line = reader.next(limit);)
        lines.push_back(*line);
    return lines;
}

TEST(text, a_format_counts_cells_and_has_no_limit)
{
    // The frame is converted from UTF-8 by format, but the argument must be in code page 437
    // already. There Köln has four bytes and gets one blank; in UTF-8 it has five and would get
    // none.
    EXPECT_EQ(format("│%-5s│", cp437("Köln").c_str()), "\xB3K\x94ln \xB3");
    EXPECT_EQ(format("%1000d", 1), std::string(999, ' ') + '1');
}

TEST(text, a_wide_number_shortens_its_unit_or_itself_to_keep_its_width)
{
    EXPECT_EQ(with_unit("123456", {" points", " pts"}, 13), "123456 points");
    EXPECT_EQ(with_unit("1234567", {" points", " pts"}, 13), "  1234567 pts");
    // Ten digits and " pts" need 14 cells, so the width gives way rather than the number.
    EXPECT_EQ(with_unit("1234567890", {" points", " pts"}, 13), "1234567890 pts");
    // Units step by 1000 and the rest is cut, not rounded: 9999999 gives 9999k. In four cells
    // 4294M wouldn't fit, so G is used.
    const std::tuple<std::uint64_t, std::size_t, const char*> numbers[] = {
        {0, 4, "   0"},    {9999, 4, "9999"},     {10000, 4, " 10k"},
        {65535, 3, "65k"}, {9999999, 5, "9999k"}, {4294967295, 4, "  4G"},
    };
    for (const auto& [number, width, text] : numbers)
        EXPECT_EQ(in_width(number, width), text) << number;
}

TEST(text, lines_end_either_way_and_long_ones_come_in_pieces)
{
    // The character 1A ends the text, so d isn't read.
    EXPECT_THAT(lines_of("a\r\nb\n\nc\x1A\nd", 80), ElementsAre("a", "b", "", "c"));
    // A line exactly as long as the limit is handed out before its end is seen, so an empty piece
    // follows abcd.
    EXPECT_THAT(lines_of("abc\r\nabcd\r\nabcdefghi", 4), ElementsAre("abc", "abcd", "", "abcd", "efgh", "i"));
}

TEST(paths, a_name_is_completed_with_what_it_lacks)
{
    // The directory reaches up to the last separator, so C:\PROG without one at its end gives C:\.
    // A name with its own drive or directory keeps it, and \LOG1 takes just the drive.
    // LONGFILENAME.TEXT is cut to eight and three characters.
    const char* const cases[][4] = {
        {"C:\\PROG\\", "PREFIXES.QX", "", "C:\\PROG\\PREFIXES.QX"},
        {"C:\\PROG\\", "D:\\DATA\\X.CNT", "", "D:\\DATA\\X.CNT"},
        {"C:\\CONTEST\\TEST.DES", "LOG1", ".CNT", "C:\\CONTEST\\LOG1.CNT"},
        {"C:\\PROG", "LONGFILENAME.TEXT", "", "C:\\LONGFILE.TEX"},
        {"A:\\PROG\\", "\\LOG1", ".CNT", "A:\\LOG1.CNT"},
        {"A:\\PROG\\", "/my.logs/x", ".CNT", "/my.logs/x.CNT"},
        {"/home/long directory.name/", "A:X", ".RPT", "A:X.RPT"},
    };
    for (const auto& [dir, name, ext, path] : cases)
        EXPECT_EQ(generate_path(dir, name, ext), path);
}

TEST(paths, only_the_last_component_has_an_extension_or_becomes_upper_case)
{
    EXPECT_EQ(with_extension("./my.logs/SEP94", ".SDF"), "./my.logs/SEP94.SDF");
    EXPECT_EQ(file_argument("../my.logs/test", ".DES"), "../my.logs/TEST.DES");
    EXPECT_EQ(file_argument("test.old", ".DES"), "TEST.OLD");
}

using station_paths = support::pc_test;

TEST_F(station_paths, a_file_of_the_program_directory_is_named_from_its_root_as_a_contest_file_is)
{
    const std::string long_name(60, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {files.path("PRINTER.QX"), "\\PRINTER.QX"},
        {files.path("LOGS/TEST01.CNT"), "\\LOGS\\TEST01.CNT"},
        {"\\LOGS\\TEST01.CNT", "\\LOGS\\TEST01.CNT"},
        {"/elsewhere/A.SDF", "/elsewhere/A.SDF"},
        {files.path(long_name + "/A.SDF"), "..." + long_name.substr(25) + "\\A.SDF"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(shown_path(path), shown);
}

using tools = support::pc_test;

TEST_F(tools, the_trace_reaches_the_disk_only_while_it_is_on)
{
    files.write("TRACE.LOG", "old");
    start_log("TRACE.LOG");
    error_log("main()", "Step %d", 1);
    // An empty name and no name both turn the trace off, so Step 2 must neither reach the old file
    // nor create another.
    for (const auto name : {std::optional<std::string_view>(""), std::optional<std::string_view>()}) {
        start_log(name);
        error_log("main()", "Step %d", 2);
    }
    EXPECT_THAT(files.names(), ElementsAre("TRACE.LOG"));
    EXPECT_EQ(files.read("TRACE.LOG"), "main(): Step 1\r\n");
}

TEST_F(tools, a_word_with_a_dot_in_its_directory_names_a_file_without_extension_if_there_is_one)
{
    files.write("my.logs/TEST", "");
    EXPECT_EQ(file_argument("my.logs/test", ".DES"), "my.logs/TEST");
}

TEST_F(tools, os2_is_known_by_its_dos_version)
{
    EXPECT_FALSE(is_os2());
    // DOS sessions of OS/2 report major version 20.
    platform::pc().dos_version = 20;
    EXPECT_TRUE(is_os2());
}

} // namespace
} // namespace core
