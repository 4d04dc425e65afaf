/*
 * Runs qsl with prepared answers at its prompts and checks the labels it sends to LPT1.PRN, the
 * printer parameters it keeps in PRINTER.QX and its messages. The fixture writes a log of five
 * contacts and a set of parameters; answer() queues the input, runs the program and leaves its
 * output in said, while printed() and addressees() read the print file. The order of the answers
 * must follow that of the questions: call, locator, least distance, sorting, day, month, year and
 * band, then the parameters if their file is missing.
 */
#include "core/log_format.h"
#include "utility_test.h"

#include <filesystem>
#include <functional>
#include <regex>

namespace {

using utilities::qsl;

class confirming : public utility_test {
protected:
    confirming()
    {
        // The second contact is at 13:59, earlier than the first at 14:00, so a run has to pass
        // midnight between them. G4XY appears twice, and its second contact counts 0 km.
        files.write("CONTEST.CNT", log_of({{"G4XY", "IO91WM", 14, 0},
                                           {"DL1ABC/P", "JO62QM", 13, 59},
                                           {"OE/DL1ABD", "JN78AB", 15, 0},
                                           {"DK2NR", "JO31AC", 16, 0},
                                           {"G4XY", "IO91WM", 17, 0}}));
        files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
    }

    int answer(const std::string& word, const std::string& answers)
    {
        // Drops what an earlier run printed, so that printed() shows this run alone.
        files.remove("LPT1.PRN");
        input.pending = answers;
        return run(qsl, {word});
    }

    std::string printed() const { return files.read("LPT1.PRN"); }

    /// The callsigns on the labels, each with a blank behind it.
    std::string addressees() const
    {
        // The call stands between the command that turns double width on and the next escape
        // character, which the group stops at.
        const std::regex double_width("\x1BW\x01([^\x1B]*)");
        const auto labels = printed();
        std::string calls;
        for (std::sregex_iterator next(labels.begin(), labels.end(), double_width), end; next != end; ++next)
            calls += next->str(1) + ' ';
        return calls;
    }

    // Three empty answers set no condition on call, locator or distance. The sorting question
    // takes a single key, so no line end follows the N.
    const std::string everything = "\n\n\nN";
    const std::string date_and_band = "31\n5\n97\n144\n";
    // In the order of PRINTER.QX, with lengths in tenths of a millimetre. The empty line before
    // 890 and the -5 before 400 are refused and asked again, so twelve answers give ten values.
    const std::string parameters = "216\n10\n20\n30\n40\n50\n60\n\n890\n-5\n400\n25\n";
};

TEST_F(confirming, a_run_prints_one_label_for_every_record)
{
    // The x is no answer to the J/N question and is passed over, and the band 0 is refused. The
    // date is the last day of a year, so the contact after midnight must also carry month and year
    // over.
    EXPECT_EQ(answer("contest", "\r\n\r\n\r\nxn31\r\n12\r\n99\r\n0\r\n122250\r\n"), 0);

    EXPECT_THAT(said, HasSubstr(" CONTEST.CNT enthält 5 QSOs.\n\n"));
    EXPECT_THAT(said, HasSubstr("(J/N) N\n 5 QSOs entsprachen den Bedingungen.\n"));
    EXPECT_THAT(printed(), StartsWith("\x1Bx1\x1B~\1\x1BM\x1Bp\0\x1B$"s));
    EXPECT_THAT(printed(), EndsWith("\x1B~\0\xFF"s));
    for (const char* line : {"31.12.99  14:00   SSB    122250  ", "01.01.00  13:59",
                             "17:00   SSB    122250  0km", "pse QSL!", "VY 73 de DL0TST in JO31AB"})
        EXPECT_THAT(printed(), HasSubstr(line));
}

TEST_F(confirming, the_answers_select_and_sort)
{
    // Patterns ignore case. 65535 is refused as a distance, and the 100 behind it counts. A least
    // distance of 1 already drops the second G4XY with its 0 km. The answer of 19 stars and 500 x
    // can match G4XY only if it is cut off before the x begin.
    const std::pair<std::string, std::string> cases[] = {
        {everything, "G4XY DL1ABC/P OE/DL1ABD DK2NR G4XY "},
        {"\n\n\nj", "DK2NR DL1ABC/P G4XY G4XY OE/DL1ABD "},
        {"dl1ab?\n\n\nN", "DL1ABC/P "},
        {"\njo*\n\nN", "DL1ABC/P DK2NR "},
        {"\n\n65535\n100\nN", "G4XY DL1ABC/P OE/DL1ABD "},
        {"D*\nJO*\n100\nN", "DL1ABC/P "},
        {std::string(19, '*') + std::string(500, 'x') + "\nIO*\n1\nN", "G4XY "},
        {"SM*\n\n\nJ", ""},
    };
    for (const auto& [answers, calls] : cases) {
        EXPECT_EQ(answer("CONTEST.CNT", answers + date_and_band), 0);
        EXPECT_EQ(addressees(), calls);
    }
    EXPECT_THAT(said, EndsWith(" 0 QSOs entsprachen den Bedingungen.\n"));
    // Without a matching contact no print file is made at all.
    EXPECT_FALSE(files.exists("LPT1.PRN"));
}

TEST_F(confirming, the_list_holds_every_record_whatever_the_header_counts)
{
    const auto log = log_of(support::many_stations(3300));
    // The header of an empty log, then the records from byte 115 on, where the header ends. The
    // header counts 0 while 3300 records follow. The input stops after the sorting key, so this
    // looks at the selection and not at labels.
    files.write("BIG.CNT", log_of({}) + log.substr(115));
    answer("big", "\n\n\nJ");
    EXPECT_THAT(said, HasSubstr(" 3300 QSOs entsprachen"));
}

TEST_F(confirming, the_count_is_that_of_the_records_whatever_the_header_counts)
{
    const std::vector<support::worked> stations{
        {"G4XY", "IO91WM"}, {"DL1ABC/P", "JO62QM"}, {"OE/DL1ABD", "JN78AB"}};
    // Takes the header from a log of the first number of stations and the records from one of the
    // second, so that count and contents can disagree either way.
    const auto file_of = [&](std::size_t counted, std::size_t held) {
        return core::log_bytes(support::sample_log({stations.begin(), stations.begin() + counted}).h,
                               support::sample_log({stations.begin(), stations.begin() + held}).qsos);
    };
    const struct {
        std::string bytes;
        const char* said;
    } cases[] = {
        {file_of(0, 3), " LAG.CNT enthält 3 QSOs."},
        {file_of(1, 3), " LAG.CNT enthält 3 QSOs."},
        {file_of(3, 2), " LAG.CNT enthält 2 QSOs."},
        {support::foreign_overfull_file_of(support::sample_log(stations)), " LAG.CNT enthält 65535 QSOs."},
    };
    for (const auto& [bytes, count] : cases) {
        files.write("LAG.CNT", bytes);
        answer("lag", "\n\n\nJ\n");
        EXPECT_THAT(said, HasSubstr(count));
        // A wrong count in the header is read past but not corrected in the file.
        EXPECT_EQ(files.read("LAG.CNT"), bytes);
    }
}

TEST_F(confirming, a_date_that_cannot_be_is_asked_for_again)
{
    // In the first case 32, 0 and an empty line are refused as day, 13 as month, and 93 and 100 as
    // year. Years run from 94 over 99 and 00 to 24, so 25 is refused and 24 taken. A single 3
    // means 03.
    const std::pair<std::string, std::string> cases[] = {
        {"32\n0\n\n7\n13\n9\n93\n100\n94\n", "07.09.94"},
        {"7\n9\n25\n24\n", "07.09.24"},
        {"7\n9\n\nabc\n3\n", "07.09.03"},
        {"7\n9\n00\n", "07.09.00"},
    };
    for (const auto& [answers, date] : cases) {
        EXPECT_EQ(answer("contest", everything + answers + "144\n"), 0);
        EXPECT_THAT(printed(), HasSubstr(date + "  14:00   SSB    144  "));
    }
    EXPECT_THAT(said, HasSubstr(" Jahr des Kontests (94..24): "));
}

TEST_F(confirming, set_stores_the_parameters_and_test_prints_with_them)
{
    EXPECT_EQ(answer("-set", parameters), 0);
    // The width is 890 less the side margins 30 and 40, which is 820; the height is 400 less 50
    // and 60, which is 290.
    EXPECT_THAT(said, EndsWith("\n Nutzbare Fläche (Breite x Hoehe): 82.0mm x 29.0mm\n"));
    EXPECT_EQ(files.read("PRINTER.QX"), "216\r\n10\r\n20\r\n30\r\n40\r\n50\r\n60\r\n890\r\n400\r\n25\r\n");

    EXPECT_EQ(answer("-test", ""), 0);
    EXPECT_THAT(said,
                EndsWith("\nRänder: rechts 4.0mm, links 3.0mm, oben 5.0mm, unten 6.0mm\n"
                         "linker Blattrand: 2.0mm, Etikette: 89.0mm x 40.0mm, Druckfläche 82.0mm x 29.0mm\n"
                         "Etikettenabstand: 2.5mm, kleinster vertikaler Druckervorschub: 1/216 Inch\n"));
    // The bytes are whole steps, rounded down: 1.0 mm at 216 steps an inch is 8.5 and gives 8, and
    // the left edge of 2.0 mm at 60 an inch is 4.7 and gives 4.
    EXPECT_THAT(printed(), StartsWith("\x1BJ\x08\x1B$\x04\0\xDA"s));
}

TEST_F(confirming, missing_parameters_are_asked_for_and_senseless_ones_do_no_harm)
{
    files.remove("PRINTER.QX");
    // Ten answers for ten values: the 0 for the feed becomes 180. Margins of 50 mm on a label of
    // 10 mm would leave a negative area, which is held at 0.
    EXPECT_EQ(answer("-TEST", "0\n\n\n500\n500\n500\n500\n100\n100\n\n"), 0);
    EXPECT_THAT(said, HasSubstr("Druckfläche 0.0mm x 0.0mm\n"));
    EXPECT_THAT(files.read("PRINTER.QX"), StartsWith("180\r\n"));
    EXPECT_THAT(printed(), StartsWith("\x1B$\0\0\xDA"s));
}

TEST_F(confirming, parameters_that_are_there_but_cannot_be_read_are_said_and_neither_asked_for_nor_replaced)
{
    // The answers in the cases include a full set of parameters, so a run that wrongly asked for
    // them would get them and could replace the file.
    const auto kept = files.read("PRINTER.QX");
    const struct {
        std::function<void()> prepare;
        std::string word, answers;
    } cases[] = {
        {[&] { disk.forbid_reading("PRINTER.QX"); }, "-TEST", parameters},
        {[&] { disk.forbid_reading("PRINTER.QX"); }, "contest", everything + date_and_band + parameters},
        {[&] {
             files.remove("PRINTER.QX");
             std::filesystem::create_directory(files.path("PRINTER.QX"));
         },
         "-TEST", parameters},
        {[&] {
             files.remove("PRINTER.QX");
             std::filesystem::create_symlink("GONE.QX", files.path("PRINTER.QX"));
         },
         "contest", everything + date_and_band + parameters},
    };
    for (const auto& [prepare, word, answers] : cases) {
        prepare();
        // symlink_status does not follow links, so the link to the absent GONE.QX counts as
        // something that is there, and its type can be compared after the run.
        const auto before = std::filesystem::symlink_status(files.path("PRINTER.QX")).type();
        EXPECT_EQ(answer(word, answers), 1) << word;
        EXPECT_THAT(said, EndsWith(" Datei PRINTER.QX kann nicht gelesen werden!\n\n"));
        EXPECT_THAT(said, Not(HasSubstr("Druckdaten")));
        EXPECT_FALSE(files.exists("LPT1.PRN"));
        EXPECT_EQ(std::filesystem::symlink_status(files.path("PRINTER.QX")).type(), before);
        disk.mend();
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(files.read("PRINTER.QX"), kept);
        }
        // Removes whichever the case left, file, directory or link, before the good parameters are
        // put back for the next one.
        std::filesystem::remove_all(files.path("PRINTER.QX"));
        files.write("PRINTER.QX", kept);
    }
}

TEST_F(confirming, the_end_of_input_at_any_question_ends_it_with_nothing_written)
{
    files.remove("PRINTER.QX");
    const auto answers = everything + date_and_band + parameters;
    // Cuts the input at each length from nothing up to the end of "400". Beyond that the last
    // question has at least the 2 of its 25 and is answered.
    for (std::size_t length = 0; length < answers.size() - 2; ++length) {
        EXPECT_EQ(answer("contest", answers.substr(0, length)), 1);
        EXPECT_THAT(files.names(), ElementsAre("CONTEST.CNT"));
    }
}

TEST_F(confirming, failures_are_reported)
{
    EXPECT_EQ(run(qsl), 1);
    EXPECT_THAT(said, EndsWith("\n Kein Dateiname einer CNT-Datei angegeben!\n\n"));

    files.write("OLD.CNT", support::first_version_of(files.read("CONTEST.CNT")));
    // Set after OLD.CNT is written. The first two cases end before they write, so their own
    // messages must still appear.
    disk.fail_from(disk_call::write);
    const struct {
        std::string word, answers, message;
    } cases[] = {
        {"c:\\log\\contest.old", "", " Datei c:\\log\\CONTEST.OLD nicht gefunden!\n\n"},
        {"old", "", " Datei OLD.CNT ist kein CNT-File der Version 2!\n\n"},
        {"-SET", parameters, " Datei PRINTER.QX kann nicht geschrieben werden!\n\n"},
        {"contest", everything + date_and_band, " Ausgabe auf den Drucker fehlgeschlagen!\n\n"},
    };
    for (const auto& [word, answers, message] : cases) {
        EXPECT_EQ(answer(word, answers), 1);
        EXPECT_THAT(said, EndsWith(message));
    }

    // The printer's file is made, the job is added and fails, and it can't be taken off again.
    disk.fail_from(disk_call::any, 1);
    EXPECT_EQ(answer("contest", everything + date_and_band), 1);
    EXPECT_THAT(said, EndsWith(" Ausgabe auf den Drucker fehlgeschlagen!\n\n"
                               " Ein Teil davon steht noch in der Datei des Druckers.\n\n"));
    disk.mend();
    // Part of the output really is still there, as the second message says.
    EXPECT_THAT(printed(), Not(IsEmpty()));
}

} // namespace
