/*
 * Drives the label menu of RESOLVA by keys and checks the bytes that arrive in LPT1.PRN and the
 * parameters kept in PRINTER.QX. A test opens an entry through the fixture, fills in its form, and
 * then looks at the printed calls or at the start and end of the run. Disk failures are set only
 * after the menu is open, so that they hit the step under test.
 */
#include "output_test.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace evaluation {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::StartsWith;

// The suffix s keeps the zero byte at the end; as a plain character pointer the text would stop
// before it.
const auto run_start = "\x1Bx1\x1B~\x01\x1Bx1\x1BM\x1Bp\0"s;
const auto run_end = "\x1B~\0\xFF"s;

class qsl_menu : public output_test {
protected:
    // In the order of the menu, because pick() takes the value as the number of rows to go down.
    enum entry { parameters, test_printing, pse, tnx, back };

    void open(entry wanted)
    {
        start_resolva();
        choose("Print QSL-labels...");
        pick(wanted);
    }

    // The calls in the order printed: each is the text between the code for double width and the
    // next escape. If no escape follows, the call reaches to the end of the output.
    std::vector<std::string> addressees() const
    {
        constexpr std::string_view double_width = "\x1BW\x01";
        const auto bytes = printed();
        std::vector<std::string> calls;
        for (auto at = bytes.find(double_width); at != std::string::npos; at = bytes.find(double_width, at)) {
            at += double_width.size();
            calls.push_back(bytes.substr(at, bytes.find('\x1B', at) - at));
        }
        return calls;
    }
};

TEST_F(qsl_menu, the_first_opening_keeps_the_default_parameters)
{
    open(back);
    EXPECT_THAT(screen.text(), Not(HasSubstr("Test printing")));
    EXPECT_EQ(files.read("PRINTER.QX"), "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
}

TEST_F(qsl_menu, the_form_keeps_all_but_the_field_left_with_esc_and_the_test_print_follows_it)
{
    open(parameters);
    // 200 is not taken over: the row shows 1/180 again.
    type("200\t");
    EXPECT_EQ(screen.at(61, 2, 11), "1/180  Inch");
    press(key::shift_tab);
    // Ten values, each closed with Enter, make the ten lines of the file. The 1 typed last is left
    // with Esc and must not get there.
    type("216\r254\r2\r3\r4\r5\r6\r700\r400\r9\rx\t\t1\x1B");
    EXPECT_EQ(files.read("PRINTER.QX"), "216\r\n254\r\n2\r\n3\r\n4\r\n5\r\n6\r\n700\r\n400\r\n9\r\n");
    // The bar still stands on the parameters, so the test print is one row down. With 216 and 254
    // in the first two fields the second byte after the escape is \xD7, which is 215; with 180 and
    // 254 it is \xB3, 179, as in the test of parameters that can't be kept.
    pick(1);
    EXPECT_THAT(printed(), StartsWith("\x1BJ\xD7\xDA\x1B$\xA5\0\xBF"s));
}

TEST_F(qsl_menu, parameters_that_are_there_but_cannot_be_read_are_said_and_left_alone)
{
    const auto kept = "216\r\n254\r\n2\r\n3\r\n4\r\n5\r\n6\r\n700\r\n400\r\n9\r\n"s;
    const auto far_larger_than_ours = std::uintmax_t{129} << 20;
    const std::function<void()> cases[] = {
        [&] { std::filesystem::create_directory(files.path("PRINTER.QX")); },
        [&] {
            files.write("PRINTER.QX", kept);
            std::filesystem::resize_file(files.path("PRINTER.QX"), far_larger_than_ours);
        },
    };
    for (const auto& prepare : cases) {
        prepare();
        const auto before = std::filesystem::status(files.path("PRINTER.QX")).type();
        start_resolva();
        choose("Print QSL-labels...");
        acknowledge("Error", "\\PRINTER.QX cannot be read!");
        pick(test_printing);
        // The corners of a label of the default width.
        EXPECT_THAT(printed(), StartsWith("\xDA\x1B$\xD2\0\xBF"s));
        EXPECT_EQ(std::filesystem::status(files.path("PRINTER.QX")).type(), before);
        // A directory has no size or content to compare. Of the large file only the start is read,
        // not all 129 MiB.
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(files.path("PRINTER.QX")), far_larger_than_ours);
            std::ifstream file(files.path("PRINTER.QX"), std::ios::binary);
            std::string start(kept.size(), '\0');
            file.read(start.data(), static_cast<std::streamsize>(start.size()));
            EXPECT_EQ(start, kept);
        }
        // The next case needs the place free, whether a file or a directory is there, and its
        // output must not follow that of this case.
        std::filesystem::remove_all(files.path("PRINTER.QX"));
        files.remove("LPT1.PRN");
    }
}

TEST_F(qsl_menu, parameters_that_cannot_be_kept_are_still_used)
{
    open(parameters);
    // Only the rename fails, so the values typed next are lost to the file but must stay in memory
    // for the test print.
    disk.fail_once(support::fake_disk::call::rename);
    type("\r254\r\x1B");
    acknowledge("Error", "\\PRINTER.QX cannot be written!");
    pick(1);
    EXPECT_THAT(printed(), StartsWith("\x1BJ\xB3"));
}

TEST_F(qsl_menu, the_pse_run_prints_the_selected_stations_sorted_by_call)
{
    open(pse);
    EXPECT_EQ(screen.at(32, 5, 9) + screen.at(32, 6, 4), "MHZ-Band:144 ");
    // J* fits the locators JN88EF and JO62QM but not IO91WM. The log has OE1AAA first, so the
    // order of the labels shows the sorting.
    type("122250\r\tJ*\x1B");
    EXPECT_THAT(addressees(), ElementsAre("DL2BBB/P", "OE1AAA"));
    EXPECT_THAT(printed(), HasSubstr("07.09.24  15:00   SSB    122250  807km"));
    EXPECT_THAT(printed(), testing::AllOf(StartsWith(run_start), HasSubstr("pse QSL!"), EndsWith(run_end)));
}

TEST_F(qsl_menu, nothing_is_sent_without_a_frequency_or_a_fitting_qso)
{
    open(tnx);
    type("\x1B");
    open(pse);
    type("\rF*\x1B");
    acknowledge("Warning", "No fitting QSO found!");
    EXPECT_THAT(printed(), IsEmpty());
}

TEST_F(qsl_menu, the_tnx_run_prints_each_label_as_its_call_is_typed)
{
    open(tnx);
    // The suffix counts on neither side: g3ccc-p finds G3CCC, and dl2bbb below finds DL2BBB/P. The
    // QSO at 2:15 comes after those at 15:00 and 15:30 and so falls on the second day.
    type("\rg3ccc-p\r");
    EXPECT_THAT(addressees(), ElementsAre("G3CCC"));
    EXPECT_THAT(printed(), HasSubstr("08.09.24  02:15   SSB    144  432km"));
    type("f1zzz/p\r");
    acknowledge("Warning", " F1ZZZ not in log!");

    // The second Enter, on an empty call, ends the run; only then is its closing sequence printed.
    type("dl2bbb\r\r");
    EXPECT_THAT(addressees(), ElementsAre("G3CCC", "DL2BBB/P"));
    EXPECT_THAT(printed(),
                testing::AllOf(StartsWith(run_start), HasSubstr("tnx fer QSL!"), EndsWith(run_end)));
}

TEST_F(qsl_menu, a_printer_that_fails_is_said_before_any_call_is_typed)
{
    open(tnx);
    disk.fail_from(support::fake_disk::call::open);
    type("\r");
    acknowledge("Error", "Can't print on LPT1!");
    EXPECT_THAT(screen.text(), Not(HasSubstr("Call:")));
}

} // namespace
} // namespace evaluation
