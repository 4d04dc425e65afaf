/*
 * Checks the printer bytes of QSL labels, the conversion and storage of their measurements, and
 * the choice of contacts that get a label. Measurements are converted to printer steps before a
 * label_printer takes them; the printer collects bytes until take() hands them over. Some tests
 * pass converted values directly, to pin down feeds and positions without the conversion.
 */
#include "fixtures.h"
#include "printouts/label_order.h"
#include "printouts/labels.h"
#include "support/sample_log.h"

namespace printouts {
namespace {

using labels = printout_test;
using namespace std::string_literals;

const pparams with_margins{216, 300, 100, 30, 20, 25, 15, 890, 361, 20};
const pdata station{{31, 12, 99}, 241000, "DL0TST", "JO31AB"};

std::string label_of(const pparams& converted, const core::qso& q)
{
    label_printer printer(converted, label_dialect::resolva);
    printer.print(qsl_wish::pse, q, station);
    return printer.take();
}

int paper_fed(std::string_view bytes)
{
    int steps = 0;
    // Each ESC J is followed by one byte with the number of steps. Searching on from at + 3 skips
    // that byte, so a count can't be taken for the start of a command, and the cast keeps counts
    // above 127 positive where char is signed.
    for (auto at = bytes.find("\x1BJ"); at != std::string_view::npos; at = bytes.find("\x1BJ", at + 3))
        steps += static_cast<std::uint8_t>(bytes[at + 2]);
    return steps;
}

TEST_F(labels, a_run_frames_its_labels)
{
    const auto log = short_log();
    label_printer printer(convert_print_params(with_margins), label_dialect::resolva);
    printer.start_run();
    printer.print(qsl_wish::pse, log.qsos[3], station);
    printer.print(qsl_wish::tnx, log.qsos[10], station);
    printer.end_run();
    EXPECT_EQ(printer.take(), expected("LABELS.PRN"));

    printer.test_print();
    // The earlier take() emptied the printer, so only the alignment print is compared here.
    EXPECT_EQ(printer.take(), expected("ALIGN.PRN"));
}

TEST_F(labels, the_dialects_differ_in_position_0_and_in_the_start_bytes)
{
    const auto start_and_corner = [](label_dialect dialect) {
        label_printer printer(convert_print_params(set_def_params()), dialect);
        printer.start_run();
        printer.test_print();
        const auto bytes = printer.take();
        // 0xDA is the upper left corner of the frame in the PC character set, so the cut keeps the
        // start bytes and whatever positions the first character. For position 0 one dialect sends
        // ESC $ 0 0 and the other sends nothing.
        return bytes.substr(0, bytes.find('\xDA'));
    };
    EXPECT_EQ(start_and_corner(label_dialect::resolva), "\x1Bx1\x1B~\x01\x1Bx1\x1BM\x1Bp\0"s);
    EXPECT_EQ(start_and_corner(label_dialect::qsl), "\x1Bx1\x1B~\x01\x1BM\x1Bp\0\x1B$\0\0"s);
}

TEST_F(labels, a_label_feeds_its_height_or_what_its_lines_need)
{
    // The lines need 177 steps at 180 to the inch. A height of 100 is therefore exceeded, while
    // 255 suffices and adds its gap: 255 + 400 = 655. With margins of 200 and 100 the need is 177
    // + 300 = 477, more than the height of 255.
    const struct {
        pparams converted;
        int steps;
    } cases[] = {
        {{.unit = 180, .hoehe = 255, .abstand = 400}, 655},
        {{.unit = 216, .hoehe = 307}, 307},
        {{.unit = 180, .hoehe = 100}, 177},
        {{.unit = 180, .oberer_rand = 200, .unterer_rand = 100, .hoehe = 255}, 477},
    };
    for (const auto& [converted, steps] : cases)
        EXPECT_EQ(paper_fed(label_of(converted, {})), steps);
}

TEST_F(labels, a_line_wider_than_the_label_starts_at_its_margin)
{
    // Margins of 40 + 40 exceed the width of 60, so centring has no room left and the line starts
    // at 40, sent as the bytes 0x28 and 0. The s suffix keeps that zero byte in the expected
    // string.
    EXPECT_THAT(label_of({.unit = 180, .linker_rand = 40, .rechter_rand = 40, .breite = 60}, {}),
                HasSubstr("\x1B$\x28\0I'm happy"s));
}

TEST_F(labels, the_sent_report_tells_the_mode)
{
    for (const auto& [report, mode] : {std::pair{" 59", "SSB"}, {"599", " CW"}, {"59A", "AUR"}, {"", " CW"}})
        EXPECT_THAT(label_of(set_def_params(), {.rst_TX = report}),
                    HasSubstr("00:00   "s + mode + "    241000"));
}

TEST_F(labels, an_exact_inch_converts_one_step_short)
{
    // Measurements are tenths of a millimetre, so 254 is one inch. It gives 179 of 180 vertical
    // steps and 59 of 60 horizontal ones, whereas inexact values are just cut off: 890 * 60 / 254
    // = 210.2 becomes 210.
    EXPECT_EQ(convert_print_params({180, 254, 254, 0, 0, 0, 0, 890, 361, 0}),
              (pparams{180, 179, 59, 0, 0, 0, 0, 210, 255, 0}));
    EXPECT_EQ(convert_print_params({.unit = 216, .vorlauf = 254, .hoehe = 361}),
              (pparams{.unit = 216, .vorlauf = 215, .hoehe = 306}));
    // A unit of 0 is replaced by 180 before the other values are converted.
    EXPECT_EQ(convert_print_params({.unit = 0, .hoehe = 361}), (pparams{.unit = 180, .hoehe = 255}));
}

TEST_F(labels, the_parameters_are_kept_in_ten_lines_and_missing_ones_take_their_defaults)
{
    EXPECT_EQ(get_print_params("PRINTER.QX"), std::nullopt);
    ASSERT_TRUE(save_print_params("PRINTER.QX", with_margins));
    EXPECT_EQ(files.read("PRINTER.QX"), "216\r\n300\r\n100\r\n30\r\n20\r\n25\r\n15\r\n890\r\n361\r\n20\r\n");
    EXPECT_EQ(get_print_params("PRINTER.QX"), with_margins);

    files.write("PRINTER.QX", "0\nnone\n65541\n");
    // The unit 0 falls back to 180, text without a number reads as 0, and 65541 wraps at 16 bits
    // to 65541 - 65536 = 5. The seven lines after that are absent and take their defaults.
    EXPECT_EQ(get_print_params("PRINTER.QX"), (pparams{180, 0, 5, 0, 0, 0, 0, 890, 361, 0}));
}

TEST_F(labels, a_station_is_confirmed_by_its_first_qso_that_scores)
{
    const std::vector<core::qso> qsos{{.nr = 1, .barecall = "OE1AAA", .points = 0},
                                      {.nr = 2, .barecall = "OE1AAA", .points = 500},
                                      {.nr = 3, .barecall = "G4BBB", .points = 0},
                                      {.nr = 4, .barecall = "OE1AAA", .points = 500},
                                      {.nr = 5, .barecall = "9A1CC", .points = 700},
                                      {.nr = 6, .barecall = "G4BBB", .points = 0},
                                      {.nr = 7}};
    // Numbers 2, 4 and 5 score, which makes three labels, sorted by call. Number 4 is confirmed
    // with number 2, the first scoring contact of that station, even when the range of numbers
    // leaves number 2 out.
    EXPECT_THAT(qsos_to_confirm(qsos, {}), ElementsAre(&qsos[4], &qsos[1], &qsos[1]));
    EXPECT_THAT(qsos_to_confirm(qsos, {.min_nr = 3, .max_nr = 4}), ElementsAre(&qsos[1]));
    EXPECT_EQ(qso_to_thank_for(qsos, "OE1AAA"), &qsos[1]);
    // No contact with this station scores, so its first one is used.
    EXPECT_EQ(qso_to_thank_for(qsos, "G4BBB"), &qsos[2]);
    EXPECT_EQ(qso_to_thank_for(qsos, "G4BB"), nullptr);
    // An empty call finds nothing, although the last contact has an empty call itself.
    EXPECT_EQ(qso_to_thank_for(qsos, ""), nullptr);

    // The pointers returned refer to a temporary log that dies with this statement, so only their
    // number is used.
    EXPECT_EQ(qsos_to_confirm(support::sample_log(support::many_stations(5000)).qsos, {}).size(), 5000U);
}

} // namespace
} // namespace printouts
