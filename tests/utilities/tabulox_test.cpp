/*
 * Runs tabulox on logs and checks the name, the form and the contents of the table it exports. The
 * fixture writes SEP94.CNT with one contact, whose fixed-width line is sdf_line, and most tests
 * compare against that line. The first half covers options, names and record counts. The second
 * half is about files that must survive: an earlier export when the disk fails, the log being
 * read, other logs, and files reached through a link, even one that another thread turns during
 * the export.
 */
#include "core/log_format.h"
#include "utility_test.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using utilities::tabulox;

class exporting : public utility_test {
protected:
    exporting() { files.write("SEP94.CNT", log); }

    static constexpr core::qso contact{14, 5, 12, "N0CALL", "N0CALL", "JO62QM", "57023", "59", 311, 45};
    // The report sent is written with the number behind it, so "59" and 12 become 59012 in
    // sdf_line, beside the received 57023.
    const std::string log = core::log_bytes({}, {&contact, 1});
    const std::string sdf_line = "  12 14:05 N0CALL           59012   57023 JO62QM  311  45 \r\n";
};

TEST_F(exporting, options_and_names_choose_the_file_and_its_form)
{
    // Options end at the first name, so "-CSV" after SEP94 is a file name. The last -D wins: "-dt"
    // replaces "#" by a tab. A letter is taken in upper case, x as X, and a bare -D sets no
    // separator. The box character arrives as UTF-8 and is written as the single byte B3. The
    // output name loses everything from its first dot on.
    const struct {
        platform::arguments words;
        std::string file, start;
    } cases[] = {
        {{"sep94"}, "SEP94.SDF", sdf_line},
        {{"-csv", "SEP94"},
         "SEP94.CSV",
         "Nummer;Std;Min;Call;RST geg;RST "
         "erh;Locator;Punkte;Richtung\r\n12;14;05;N0CALL;59012;57023;JO62QM;311;45;"},
        {{"/DF", "/CSV", "SEP94"}, "SEP94.CSV", "Nummer  Std Min Call"},
        {{"-D#", "SEP94", "out.txt"}, "out.SDF", "  12#14:05#"},
        {{"SEP94", "out.dat.txt"}, "out.SDF", sdf_line},
        {{"-D#", "-dt", "-unknown", "SEP94"}, "SEP94.SDF", "  12\t14:05\t"},
        {{"-Dx", "SEP94"}, "SEP94.SDF", "  12X14:05X"},
        {{"-D", "SEP94"}, "SEP94.SDF", "  1214:05N0CALL"},
        {{"/D/", "SEP94"}, "SEP94.SDF", "  12/14:05/"},
        {{"-D│", "SEP94"}, "SEP94.SDF", "  12\xB3"},
        {{"SEP94", "-CSV"}, "-CSV.SDF", sdf_line},
        {{"./SEP94.CNT"}, "SEP94.SDF", sdf_line},
        {{files.path("sep94")}, "SEP94.SDF", sdf_line},
        // Blanks around a name are no part of it, and a name of blanks or dots alone is none.
        {{" sep94 "}, "SEP94.SDF", sdf_line},
        {{"SEP94", "out "}, "out.SDF", sdf_line},
        {{"SEP94", " out . txt"}, "out.SDF", sdf_line},
        {{"SEP94", "."}, "SEP94.SDF", sdf_line},
        {{"SEP94", ".."}, "SEP94.SDF", sdf_line},
        {{"SEP94", "  "}, "SEP94.SDF", sdf_line},
    };
    for (const auto& [words, file, start] : cases) {
        EXPECT_EQ(run(tabulox, words), 0) << words.front();
        EXPECT_THAT(files.read(file), StartsWith(start));
        files.remove(file);
        // Shows that the run made this one file and nothing beside it.
        EXPECT_THAT(files.names(), ElementsAre("SEP94.CNT"));
    }

    // The dot in the directory's name must stay, while "out.dat.txt" is still cut at its own first
    // dot.
    std::filesystem::create_directory(files.path("my.logs"));
    EXPECT_EQ(run(tabulox, {"-csv", "SEP94", "my.logs/out.dat.txt"}), 0);
    EXPECT_THAT(files.names("my.logs"), ElementsAre("out.CSV"));
}

TEST_F(exporting, every_whole_record_of_either_version_gives_a_line)
{
    // 101 records, the first with number 0, which must still give a line. Cutting 36 bytes from
    // NEW.CNT breaks its last record, so 100 lines remain.
    std::vector qsos(101, contact);
    qsos.front().nr = 0;
    const auto current = core::log_bytes({}, qsos);
    files.write("NEW.CNT", current.substr(0, current.size() - 36));
    files.write("OLD.CNT", support::first_version_of(current));

    EXPECT_EQ(run(tabulox, {"new"}), 0);
    EXPECT_EQ(said, "\nTabulox v1.01, 950215\nNEW.CNT (CNT2) -> NEW.SDF\n..........\n");
    EXPECT_EQ(std::ranges::count(files.read("NEW.SDF"), '\n'), 100);
    EXPECT_EQ(run(tabulox, {"old"}), 0);
    // One dot for every ten records begun: 100 records gave ten dots, 101 give eleven.
    EXPECT_THAT(said, EndsWith("OLD.CNT (CNT1) -> OLD.SDF\n...........\n"));
    EXPECT_EQ(files.read("OLD.SDF"), files.read("NEW.SDF") + sdf_line);
}

TEST_F(exporting, each_failure_has_its_code_and_harms_no_file)
{
    files.write("TEXT.CNT", "Contents");
    files.write("LOG.SDF", log);
    files.write("SEP94.SDF", "earlier");
    // Makes the export fail at the sync, late enough that a program writing straight into
    // SEP94.SDF would already have destroyed "earlier".
    disk.fail_from(disk_call::sync);
    const struct {
        platform::arguments words;
        int code;
        std::string message;
    } cases[] = {
        {{"-CSV"}, 1, "Aufruf:\n"},
        {{"-CSV", "/?", "SEP94"}, 1, "Beispiele:\n"},
        {{"oct94"}, 2, "Datei OCT94.CNT nicht gefunden!\n"},
        {{"/no.such/log"}, 2, "Datei /no.such/LOG.CNT nicht gefunden!\n"},
        {{"TEXT"}, 3, "Datei TEXT.CNT ist kein CNT-File!\n"},
        {{"SEP94", "nowhere/OUT"}, 4, "Datei nowhere/OUT.SDF kann nicht erzeugt werden!\n"},
        {{"SEP94"}, 4, "Datei SEP94.SDF kann nicht erzeugt werden!\n"},
    };
    for (const auto& [words, code, message] : cases) {
        EXPECT_EQ(run(tabulox, words), code);
        EXPECT_THAT(said, StartsWith("\nTabulox v1.01, 950215\n" + message));
    }
    EXPECT_EQ(files.read("SEP94.SDF"), "earlier");

    // With the disk working again, the refusal that follows can come only from the names: "./log"
    // leads to LOG.SDF, the very log being read.
    disk.mend();
    EXPECT_EQ(run(tabulox, {"LOG.SDF", "./log"}), 4);
    EXPECT_EQ(files.read("LOG.SDF"), log);
}

TEST_F(exporting, neither_the_summary_sheets_entries_nor_a_sound_are_exported_over)
{
    // OUT.SDF is a link here, so its own name looks harmless and the file it leads to has to
    // decide. Both that file and the link must be left as they were.
    for (const auto* kept : {"SEP94.DAT", "ALARM.WAV"}) {
        files.write(kept, "the operator's");
        std::filesystem::create_symlink(kept, files.path("OUT.SDF"));
        EXPECT_EQ(run(tabulox, {"SEP94", "OUT"}), 4);
        EXPECT_THAT(said, HasSubstr("Datei OUT.SDF kann nicht erzeugt werden!\n"));
        EXPECT_EQ(files.read(kept), "the operator's");
        EXPECT_TRUE(std::filesystem::is_symlink(files.path("OUT.SDF")));
        std::filesystem::remove(files.path("OUT.SDF"));
    }
}

/// Another program that turns the link between two files, again and again, while it lives.
class turning_link {
public:
    // Starts the thread at once; link, one and other are captured by copy, so it does not depend
    // on the caller's string.
    turning_link(const std::string& link, const char* one, const char* other)
        : turner_([=](const std::stop_token& stop) {
              const auto turned = link + ".NEW";
              for (int turn = 0; !stop.stop_requested(); ++turn) {
                  // The new link is made under another name and renamed over the old one, so the
                  // link's name does not vanish in between. Errors go into a variable, because an
                  // exception leaving the thread would end the whole test program.
                  std::error_code error;
                  std::filesystem::create_symlink(turn % 2 == 0 ? one : other, turned, error);
                  std::filesystem::rename(turned, link, error);
              }
          })
    {
    }

private:
    // Its destructor asks the thread to stop and waits for it, so the link is at rest once the
    // object is gone.
    std::jthread turner_;
};

TEST_F(exporting, a_link_that_another_program_turns_meanwhile_never_leads_the_export_to_a_log)
{
    namespace fs = std::filesystem;
    files.write("SAMPLE03.CNT", log);
    files.write("OUT.CSV", "");
    const auto link = files.path("LNK.CSV");
    fs::create_symlink("OUT.CSV", link);
    int exported = 0;
    {
        // Lives for this block alone, so the checks below look at files that nobody changes any
        // more. The loop ends early once the log is damaged, since a later turn can't repair it.
        const turning_link other(link, "SAMPLE03.CNT", "OUT.CSV");
        for (int tried = 0; tried < 300 && files.read("SAMPLE03.CNT") == log; ++tried)
            exported += run(tabulox, {"-csv", "SEP94", "LNK"}) == 0 ? 1 : 0;
    }

    EXPECT_EQ(files.read("SAMPLE03.CNT"), log);
    // At least one export must have succeeded; otherwise a program that refused each time would
    // pass as well.
    EXPECT_GT(exported, 0);
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(exporting, a_link_that_another_program_turns_meanwhile_never_leads_the_export_over_the_log_it_reads)
{
    namespace fs = std::filesystem;
    // A log by any other name is read all the same, and only its being read keeps it.
    files.write("LOG.SDF", log);
    files.write("OUT.SDF", "");
    const auto link = files.path("LNK.SDF");
    fs::create_symlink("OUT.SDF", link);
    int exported = 0;
    {
        // The link now leads in turn to the log being read and to a plain file, so the target may
        // change between a check and the writing.
        const turning_link other(link, "LOG.SDF", "OUT.SDF");
        for (int tried = 0; tried < 300 && files.read("LOG.SDF") == log; ++tried)
            exported += run(tabulox, {"LOG.SDF", "LNK"}) == 0 ? 1 : 0;
    }

    EXPECT_EQ(files.read("LOG.SDF"), log);
    EXPECT_GT(exported, 0);
    // The successful runs went to the link's other target and wrote the complete line there.
    EXPECT_EQ(files.read("OUT.SDF"), sdf_line);
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(exporting, a_log_that_is_there_but_cannot_be_read_is_not_exported_over)
{
    const auto other = "a log that may not be read"s;
    // The first case shows that the same command succeeds when OUT.SDF does not exist. In the
    // second it is a link to a log that can't be read, and failing to read it must not count as
    // its being no log.
    const struct {
        std::function<void()> prepare;
        int code;
    } cases[] = {
        {[] {}, 0},
        {[&] {
             files.write("OTHER.CNT", other);
             disk.forbid_reading("OTHER.CNT");
             std::filesystem::create_symlink("OTHER.CNT", files.path("OUT.SDF"));
         },
         4},
    };
    for (const auto& [prepare, code] : cases) {
        prepare();
        EXPECT_EQ(run(tabulox, {"SEP94", "OUT"}), code);
        if (code == 0) {
            EXPECT_EQ(files.read("OUT.SDF"), sdf_line);
        } else {
            EXPECT_THAT(said, HasSubstr("Datei OUT.SDF kann nicht erzeugt werden!\n"));
            disk.mend();
            EXPECT_EQ(files.read("OTHER.CNT"), other);
            EXPECT_TRUE(std::filesystem::is_symlink(files.path("OUT.SDF")));
        }
        // Removes the link itself and not the file it leads to.
        std::filesystem::remove(files.path("OUT.SDF"));
    }
}

} // namespace
