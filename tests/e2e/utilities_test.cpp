/*
 * Runs the small programs tabulox, voxlist, renovix, migralo, qsl, logver23 and widenix as a user
 * would, some in a pipe and some on a terminal. The fixture lays a log of two QSOs into a folder
 * with an awkward name, and the tests compare exit status, output and the files left behind.
 * Tables are also read back with an independent dBase reader. On a terminal, a program that waits
 * for a single key is recognised by its changed terminal settings.
 */
#include "support/older_files.h"
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

#include <csignal>

namespace support {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// To take a key without Enter, a program has to change the terminal's settings, and this waits for
// that change. A program that reads whole lines would let the wait run out.
bool awaits_a_key(terminal_session& program)
{
    return program.wait_until([&] { return !program.is_restored(); });
}

// The programs lie in the station directory and the log in a folder below it, so a test can tell
// files written beside the program from those written where it was started.
class utilities : public testing::Test {
protected:
    utilities()
    {
        install_programs(files);
        files.write(folder + "/sep.94.cnt", log);
    }

    /// With the folder as the current directory.
    command_result in_folder(command_line command, const std::string& input = "") const
    {
        // The program's path is made absolute, since a relative one would be looked up in the
        // folder. The command is a copy, so the caller's stays as it was.
        command.front() = files.path(command.front());
        return run_command(command, {.input = input, .directory = files.path(folder)});
    }

    /// The table's records as another program's dBase reader sees them.
    std::string as_others_read(const std::string& table) const
    {
        // VOXLIST's dates lack the century, so they are no dates to this reader.
        const auto* script = "import sys, dbfread\n"
                             "class Parser(dbfread.FieldParser):\n"
                             "    parseD = dbfread.FieldParser.parseN\n"
                             "for record in dbfread.DBF(sys.argv[1], 'cp437', parserclass=Parser):\n"
                             "    print(*(f'{name}={value}' for name, value in record.items()))\n";
        const auto read = run_command({"/usr/bin/python3", "-c", script, files.path(folder + '/' + table)});
        // Errors are added so that a failure of the reader shows up in the comparison instead of
        // as an empty table.
        return read.output + read.errors;
    }

    station_directory files;
    // The space and the dot test that paths are not split at the one or cut at the other.
    const std::string folder = "my logs.v2";
    const std::string log = file_of(sample_log({{"G4XY/P", "IO91WM"}, {"DL1ABC", "JO62QM"}}));
};

TEST_F(utilities, tabulox_writes_beside_a_log_anywhere_on_the_host)
{
    const auto result = run_command({"./tabulox", "/csv", files.path(folder + "/sep.94.cnt")});

    EXPECT_EQ(result.status, 0);
    // The new name is the log's up to its first dot, in capitals: sep.94.cnt gives SEP.CSV, in the
    // log's folder and not in the current directory.
    EXPECT_THAT(files.names(folder), ElementsAre("SEP.CSV", "sep.94.cnt"));
    EXPECT_THAT(files.read(folder + "/SEP.CSV"), HasSubstr("\r\n2;14;00;DL1ABC;"));
    EXPECT_EQ(run_command({"./tabulox", "./missing"}).status, 2);
}

TEST_F(utilities, voxlist_runs_through_in_a_pipe_and_others_can_read_its_table)
{
    // The output is no terminal here, so voxlist must run to its end without waiting for a key.
    EXPECT_EQ(in_folder({"voxlist", "-a", files.path(folder + "/sep.94.cnt"), "940903", "70cm"}).status, 0);
    // The records are in order of callsign, although G4XY was logged first, and its /P has been
    // dropped.
    EXPECT_EQ(as_others_read("VOXLIST.DBF"), "CALLSIGN=DL1ABC QRV_ON=2 LOCATOR1=JO62QM LOC_DATE1=940903 "
                                             "LOCATOR2= LOC_DATE2=0 LOCATOR3= LOC_DATE3=0\n"
                                             "CALLSIGN=G4XY QRV_ON=2 LOCATOR1=IO91WM LOC_DATE1=940903 "
                                             "LOCATOR2= LOC_DATE2=0 LOCATOR3= LOC_DATE3=0\n");
}

TEST_F(utilities, the_files_are_written_although_nobody_reads_the_messages)
{
    files.write("X.CNT", log);
    files.write("STATIONS.QX", sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));
    // Each command is paired with a file that it must have written in spite of its lost output.
    const std::pair<std::string, std::string> cases[] = {{"./voxlist -a X.CNT 940903 2m", "VOXLIST.BAK"},
                                                         {"./tabulox X", "X.SDF"},
                                                         {"./renovix", "X.DES"},
                                                         {"./migralo", "STATIONS.DBF"}};
    // The pipe's only reader is closed before the program starts.
    const std::string into_a_dead_pipe = "mkfifo pipe; exec 3<>pipe >pipe 3<&-; rm pipe; exec ";
    for (const auto& [command, result] : cases) {
        EXPECT_EQ(run_command({"sh", "-c", into_a_dead_pipe + command}).status, 0) << command;
        EXPECT_TRUE(files.exists(result)) << command;
    }
}

TEST_F(utilities, voxlist_shows_a_page_for_each_key_on_a_terminal)
{
    // Thirty stations are more than one page, but no more than two, as a single key has to be
    // enough. The log is asked for in small letters although its name is in capitals.
    files.write("BIG.CNT", file_of(sample_log(many_stations(30))));
    terminal_session voxlist({"./voxlist", "-a", "big.cnt", "940903", "2m"});
    ASSERT_TRUE(awaits_a_key(voxlist));
    // While the page waits for its key, the backup must not be there yet; it appears by the time
    // the program has ended.
    EXPECT_FALSE(files.exists("VOXLIST.BAK"));

    voxlist.type(" ");
    EXPECT_EQ(voxlist.wait_for_exit(), 0);
    EXPECT_TRUE(voxlist.is_restored());
    EXPECT_TRUE(files.exists("VOXLIST.BAK"));
}

TEST_F(utilities, others_can_read_the_table_made_from_the_oldest_station_list)
{
    files.write(folder + "/stations.qx", sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));

    // The order matters: renovix first brings the old list into the form that migralo then turns
    // into the table.
    EXPECT_EQ(in_folder({"renovix"}).status, 0);
    EXPECT_EQ(run_command({"./migralo", folder}).status, 0);
    // The location's date is matched by its shape alone, three or four digits.
    EXPECT_THAT(
        as_others_read("STATIONS.DBF"),
        testing::MatchesRegex("CALL=DL1ABC INFO_IDX=8 QRV_ON=N{15} LOCATORS=JO62QM LOC_DATE=[0-9]{3,4} "
                              "MULTI= MULTI_DATE=0\n"));
}

TEST_F(utilities, qsl_takes_its_answers_from_a_pipe_and_ends_with_it)
{
    const std::string answers = "\n\n\nJ\n3\n9\n94\n144\n\n\n\n\n\n\n\n890\n361\n\n";
    // The first seven characters reach as far as the answer 3. The input then ends in the middle
    // of the questions, which must give status 1 and not an endless wait.
    EXPECT_EQ(in_folder({"qsl", "./sep.94.cnt"}, answers.substr(0, 7)).status, 1);
    EXPECT_EQ(in_folder({"qsl", "./sep.94.cnt"}, answers).status, 0);

    // The answers 3, 9 and 94 come back as 03.09.94, and 144 as the band. The print file lies in
    // the station directory, while PRINTER.QX lies in the folder where qsl was started.
    EXPECT_THAT(files.read("LPT1.PRN"), HasSubstr("03.09.94  14:00   SSB    144"));
    EXPECT_TRUE(files.exists(folder + "/PRINTER.QX"));
}

TEST_F(utilities, qsl_takes_a_single_key_unseen_and_without_enter)
{
    terminal_session qsl({"./qsl", folder + "/sep.94.cnt"});
    // Three empty lines get past the questions that are answered with Enter, up to the one that
    // takes a single key.
    qsl.type("\r\r\r");
    ASSERT_TRUE(awaits_a_key(qsl));
    // The ~ is no valid answer and must leave no trace; the n is accepted at once and shown as N.
    qsl.type("~n");
    ASSERT_TRUE(qsl.wait_for("(J/N) N\n 2 QSOs entsprachen den Bedingungen.\n Tag des"));
    EXPECT_TRUE(qsl.is_restored());
}

TEST_F(utilities, ctrl_c_and_ctrl_d_in_place_of_that_key_give_the_terminal_back)
{
    // Ctrl-C must count as a death by SIGINT. Ctrl-D stands for the end of the input and gives
    // status 1, as the cut-off pipe does above.
    for (const auto& [keys, status] : {std::pair{"\3", killed_by(SIGINT)}, std::pair{"\4", 1}}) {
        terminal_session qsl({"./qsl", folder + "/sep.94.cnt"});
        qsl.type("\r\r\r");
        ASSERT_TRUE(awaits_a_key(qsl));
        qsl.send(keys);
        EXPECT_EQ(qsl.wait_for_exit(), status);
        EXPECT_TRUE(qsl.is_restored());
    }
}

TEST_F(utilities, logver23_lists_the_visible_contests_and_nothing_else)
{
    // The folder holds nothing but a log so far, so the list must be empty.
    EXPECT_EQ(in_folder({"logver23"}).output, "");

    // One name is to be listed, in spite of its small letters and its space. The others fail for
    // one reason each: a leading dot, being a folder, and an ending that merely begins with .DES.
    for (const char* name : {"/may 97.des", "/.HIDDEN.DES", "/FOLDER.DES/INNER.DES", "/X.DESK"})
        files.write(folder + name, "");
    const auto result = in_folder({"logver23"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "may 97.des\n");

    // Gives the program something to write, as any write to /dev/full fails. Lost output must not
    // be reported as success.
    files.write("X.DES", "");
    EXPECT_EQ(run_command({"sh", "-c", "./logver23 >/dev/full"}).status, 1);
}

TEST_F(utilities, widenix_measures_the_terminal_and_leaves_its_screen_alone)
{
    // Anything but 80 columns is refused, whether more or fewer; the number of rows makes no
    // difference.
    const std::string refusal = "WIDENIX will only work with 80 chars per line!";
    const struct {
        int columns, rows;
        std::string line;
    } cases[] = {{80, 25, files.path("")}, {80, 50, files.path("")}, {132, 25, refusal}, {79, 25, refusal}};
    for (const auto& [columns, rows, line] : cases) {
        terminal_session widenix({"sh", "-c", "echo before; ./widenix"}, {.columns = columns, .rows = rows});
        EXPECT_EQ(widenix.wait_for_exit(), line == refusal ? 1 : 0);
        // The earlier line must still be on the screen. A path longer than 80 characters goes on
        // in the next row, so its first 80 are compared.
        EXPECT_THAT(widenix.screen.text(), HasSubstr("before\nWIDENIX v1.00\n" + line.substr(0, 80) + '\n'));
    }
    // In a pipe there is no width to refuse. The path printed is the station directory, where the
    // program lies, and not the folder it was started in.
    EXPECT_THAT(in_folder({"widenix"}).output, EndsWith('\n' + files.path("") + '\n'));
}

} // namespace
} // namespace support
