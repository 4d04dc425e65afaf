/*
 * Exercises voxlist, which merges the scoring QSOs of a contest log into VOXLIST.DBF, one record
 * per callsign with its bands and newest locators. The add helper writes a log and runs the
 * utility on it; the cases then check the exit code, the printed text and the table, through
 * records() or as raw bytes. The table stays on the disk between runs, so a case builds up a
 * history by adding repeatedly.
 */
#include "core/secmem.h"
#include "support/disk_sweep.h"
#include "utility_test.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using utilities::voxlist;

class collecting : public utility_test {
protected:
    // Each call replaces LOG.CNT but leaves the table, so calls in a row merge one contest after
    // another.
    int add(const std::vector<support::worked>& stations, const std::string& date = "970501",
            const std::string& band = "2m")
    {
        // Unlike the logger, this lets a station score twice, as a corrected log may.
        core::band_log log;
        for (const auto& station : stations)
            log.add_qso({.nr = 1, .call = station.call, .locator = station.locator, .points = 100});
        files.write("LOG.CNT", support::file_of(log));
        return run(voxlist, {"-a", "log.cnt", date, band});
    }

    /// With '.' for NUL.
    std::vector<std::string> records() const
    {
        auto table = files.read("VOXLIST.DBF");
        std::ranges::replace(table, '\0', '.');
        std::vector<std::string> found;
        // The header takes 289 bytes; a record has 60: deletion flag 1, callsign 12, bands 5, then
        // three times locator 6 and date 8. A stray byte at the end would show up as an extra,
        // shorter entry.
        for (std::size_t start = 289; start < table.size(); start += 60)
            found.push_back(table.substr(start, 60));
        return found;
    }
};

TEST_F(collecting, the_first_run_creates_the_table_and_adds_the_qsos_that_score)
{
    // The repeated DL1ABC does not score, so JO31AA appears neither in the list nor in the table.
    files.write("LOG.CNT", log_of({{"G4XY/P", "IO91WM"}, {"DL1ABC", "JO62QM"}, {"DL1ABC", "JO31AA"}}));

    EXPECT_EQ(run(voxlist, {"/A", "LOG.CNT", "970501", "23cm"}), 0);
    EXPECT_EQ(said, "Voxlist v1.00\n\nFile VOXLIST.DBF written!\nDL1ABC - JO62QM\nG4XY - IO91WM\n");
    EXPECT_THAT(records(), ElementsAre(" DL1ABC......00004JO62QM00970501......00000000......00000000",
                                       " G4XY........00004IO91WM00970501......00000000......00000000"));
    // Version 3, three date bytes, then little-endian numbers: 2 records, a header of 0x121 = 289
    // bytes, records of 0x3C = 60. The s suffix keeps the NULs in the literal.
    EXPECT_EQ(files.read("VOXLIST.DBF").substr(0, 12), "\3\x18\x09\7\2\0\0\0\x21\1\x3C\0"s);
    // The backup holds the table as it was before the merge: on a first run, a header without
    // records.
    EXPECT_EQ(files.read("VOXLIST.BAK").size(), 289);
    EXPECT_EQ(core::alloc_cnt(), 0);
}

TEST_F(collecting, a_station_keeps_its_bands_and_its_three_newest_locators)
{
    // The rows build on each other. Bands add up as bits: 2m is 1, 70cm 2, 47GHz 256 and 10GHz 64,
    // so 1 + 2 + 256 = 259 and with 64 it is 323. Locators stand newest first, with 26 and 00
    // counting as later than 97. A known locator moves up with a newer date and ignores an older
    // one; a fourth pushes out the oldest, or is dropped if it is the oldest itself.
    const struct {
        std::string locator, date, band, record;
    } contests[] = {
        {"JO31AA", "970501", "2m", "00001JO31AA00970501......00000000......00000000"},
        {"JO31AA", "970501", "144MHz", "00001JO31AA00970501......00000000......00000000"},
        {"JO32AA", "970601", "70cm", "00003JO32AA00970601JO31AA00970501......00000000"},
        {"JO33AA", "260307", "47GHz", "00259JO33AA00260307JO32AA00970601JO31AA00970501"},
        {"JO34AA", "800101", "2m", "00259JO33AA00260307JO32AA00970601JO31AA00970501"},
        {"JO31AA", "000101", "10GHz", "00323JO33AA00260307JO31AA00000101JO32AA00970601"},
        {"JO35AA", "260307", "3cm", "00323JO33AA00260307JO35AA00260307JO31AA00000101"},
        {"JO33AA", "990101", "2m", "00323JO33AA00260307JO35AA00260307JO31AA00000101"},
    };
    for (const auto& [locator, date, band, record] : contests) {
        EXPECT_EQ(add({{"DL1ABC", locator}}, date, band), 0);
        EXPECT_THAT(records(), ElementsAre(" DL1ABC......" + record)) << locator << ' ' << date;
    }
}

TEST_F(collecting, every_callsign_has_one_record_in_its_place)
{
    add({{"DK1AA", "JO31AA"}, {"DL1ABC", "JO31AA"}});
    // The suffixes /MM, /QRP and /P fall away, so those QSOs join the plain callsign, while a
    // prefix such as OE/ makes a record of its own. HB0/DL1ABCDEF is cut to the 12 characters of
    // the field.
    add({{"DL1ABC/MM", "JO14AA"},
         {"OE/DL1ABC", "JN78AA"},
         {"DL1ABC/QRP", "JO15AA"},
         {"K1", "JO31AA"},
         {"HB0/DL1ABCDEF", "JN47SA"},
         {"DA0X", "JO31AA"},
         {"DA0X/P", "JO31AA"}},
        "970601");

    EXPECT_THAT(records(),
                ElementsAre(StartsWith(" DA0X."), StartsWith(" DK1AA."),
                            " DL1ABC......00001JO15AA00970601JO14AA00970601JO31AA00970501",
                            StartsWith(" HB0/DL1ABCDE00001"), StartsWith(" K1."), StartsWith(" OE/DL1ABC.")));
    EXPECT_EQ(files.read("VOXLIST.DBF")[4], 6);
}

TEST_F(collecting, a_callsign_that_stands_twice_in_an_old_table_is_merged)
{
    add({{"DL1ABC", "JO31AA"}});
    const auto first = files.read("VOXLIST.DBF");
    files.remove("VOXLIST.DBF");
    add({{"DL1ABC", "JO32AA"}}, "970601", "70cm");
    // The header still counts one record although two follow, so the merge has to find the second
    // by the file's length. Bands 1 and 2 become 3.
    files.write("VOXLIST.DBF", first + files.read("VOXLIST.DBF").substr(289));

    EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 0);
    EXPECT_THAT(records(), ElementsAre(" DL1ABC......00003JO32AA00970601JO31AA00970501......00000000",
                                       StartsWith(" G4XY.")));
}

TEST_F(collecting, it_waits_after_every_page_only_for_somebody_who_watches)
{
    input.pending = "abc";
    add(support::many_stations(50));
    EXPECT_EQ(input.pending, "abc");
    input.interactive = true;
    add(support::many_stations(74));
    // Two keys were taken for 74 stations; without a watcher above, none was.
    EXPECT_EQ(input.pending, "c");
    EXPECT_EQ(std::ranges::count(said, '\n'), 1 + 74);
}

TEST_F(collecting, a_wrong_command_line_leaves_the_table_as_it_is)
{
    add({{"DL1ABC", "JO62QM"}});
    const auto table = files.read("VOXLIST.DBF");
    files.write("OLD.CNT", support::first_version_of(files.read("LOG.CNT")));
    // Only the start of each message is compared. A word that cannot be a date or band counts as
    // missing, while 50MHz is read as a band but not known.
    const std::pair<platform::arguments, std::string> cases[] = {
        {{}, "\nSyntax:\nVOXLIST <call>\n"},
        {{"-x"}, "Unknown argument!\n"},
        {{"-a"}, "No file given!\n"},
        {{"-a", "LOG"}, "File LOG not found!\n"},
        {{"-a", "LOG.CNT"}, "Date of contest is missing!\nUsage: VOXLIST -a"},
        {{"-a", "LOG.CNT", "-970501", "2m"}, "Date of contest is missing!\n"},
        {{"-a", "LOG.CNT", "970501", "abc"}, "Band is missing!\nUsage: VOXLIST -a"},
        {{"-a", "LOG.CNT", "970501", "50MHz"}, "Unknown band!\n"},
        {{"-a", "OLD.CNT", "970501", "2m"}, "File OLD.CNT is not a version 2 contest log!\n"},
    };
    for (const auto& [words, message] : cases) {
        EXPECT_EQ(run(voxlist, words), 1);
        EXPECT_THAT(said, StartsWith("Voxlist v1.00\n" + message));
    }
    EXPECT_EQ(run(voxlist, {"DL1ABC"}), 0);
    EXPECT_EQ(said, "Voxlist v1.00\n");
    EXPECT_EQ(files.read("VOXLIST.DBF"), table);
}

TEST_F(collecting, a_table_that_is_not_its_own_or_not_whole_is_refused)
{
    add({{"DL1ABC", "JO62QM"}});
    const auto table = files.read("VOXLIST.DBF");
    const auto random_record = std::string(60, '\x9C');
    // In turn: an empty file, another name for the first field, a record cut off after 11 bytes, a
    // whole record of garbage, and a deletion flag that is neither blank nor an asterisk.
    for (const auto& foreign : {""s, std::string(table).replace(32, 4, "NAME"), table.substr(0, 300),
                                table + random_record, std::string(table).replace(289, 1, "D")}) {
        files.write("VOXLIST.DBF", foreign);
        EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 1);
        EXPECT_THAT(said, EndsWith("File VOXLIST.DBF is damaged or has another layout!\n"));
        EXPECT_EQ(files.read("VOXLIST.DBF"), foreign);
    }
    // A closing end-of-file mark and a record flagged as deleted are both valid dBASE, so neither
    // may be refused.
    files.write("VOXLIST.DBF", table + '\x1A');
    EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 0);
    files.write("VOXLIST.DBF", std::string(table).replace(289, 1, "*"));
    EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 0);
}

TEST_F(collecting, a_table_that_is_there_but_cannot_be_read_is_neither_begun_anew_nor_merged)
{
    add({{"DL1ABC", "JO62QM"}});
    const auto kept = files.read("VOXLIST.DBF");
    // With the old backup gone, the list of names below shows whether the refused run made a new
    // one.
    files.remove("VOXLIST.BAK");
    const std::function<void()> cases[] = {
        [&] {
            files.write("VOXLIST.DBF", kept);
            disk.forbid_reading("VOXLIST.DBF");
        },
        [&] { std::filesystem::create_directory(files.path("VOXLIST.DBF")); },
        [&] {
            files.write("VOXLIST.DBF", "");
            // 129 MiB, a regular file that is too large to be read in.
            std::filesystem::resize_file(files.path("VOXLIST.DBF"), std::uintmax_t{129} << 20);
        },
    };
    for (const auto& prepare : cases) {
        prepare();
        const auto before = std::filesystem::status(files.path("VOXLIST.DBF")).type();
        std::error_code no_size;
        const auto size = std::filesystem::file_size(files.path("VOXLIST.DBF"), no_size);
        EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 1);
        EXPECT_THAT(said, EndsWith("Could not read file VOXLIST.DBF!\n"));
        EXPECT_EQ(std::filesystem::status(files.path("VOXLIST.DBF")).type(), before);
        EXPECT_THAT(files.names(), ElementsAre("LOG.CNT", "VOXLIST.DBF"));
        disk.mend();
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(files.path("VOXLIST.DBF")), size);
        }
        // Only the first case keeps the original size, so only there are the contents compared.
        if (size == kept.size()) {
            EXPECT_EQ(files.read("VOXLIST.DBF"), kept);
        }
        std::filesystem::remove_all(files.path("VOXLIST.DBF"));
    }
}

TEST_F(collecting, what_another_program_left_in_the_header_is_kept)
{
    add({{"DL1ABC", "JO62QM"}});
    auto table = files.read("VOXLIST.DBF");
    // The code page, the address of the first field, the work area of the second, the last byte of the last.
    table.replace(29, 1, "\x03").replace(32 + 12, 4, "\x10\x20\x30\x40").replace(64 + 20, 1, "\x01");
    table.replace(287, 1, "\xFF");
    files.write("VOXLIST.DBF", table);

    EXPECT_EQ(add({{"G4XY", "IO91WM"}}), 0);
    const auto merged = files.read("VOXLIST.DBF");
    // Bytes 4 to 7 are left out because they hold the record count, which grows from 1 to 2.
    EXPECT_EQ(merged.substr(0, 4), table.substr(0, 4));
    EXPECT_EQ(merged.substr(8, 289 - 8), table.substr(8, 289 - 8));
}

TEST_F(collecting, two_that_add_at_once_take_turns_and_both_contests_are_kept)
{
    add({{"DL1ABC", "JO62QM"}});
    auto others_turn = turn_of_another("VOXLIST.DBF");
    ASSERT_TRUE(others_turn);
    // The other adds its contest while this one waits for the table.
    meanwhile = [&] {
        // The turn must be given up first, or the nested run would itself wait for it.
        others_turn.reset();
        // A log of its own, since LOG.CNT belongs to the run that is still waiting.
        files.write("OTHER.CNT", log_of({{"OK1ABC", "JN79AB"}}));
        EXPECT_EQ(run(voxlist, {"-a", "other.cnt", "970501", "2m"}), 0);
    };
    files.write("LOG.CNT", log_of({{"G4XY", "IO91WM"}}));
    EXPECT_EQ(run(voxlist, {"-a", "log.cnt", "970501", "2m"}), 0);
    EXPECT_THAT(records(), ElementsAre(HasSubstr(" DL1ABC"), HasSubstr(" G4XY"), HasSubstr(" OK1ABC")));
}

TEST_F(collecting, one_kept_waiting_too_long_for_its_turn_leaves_the_table_alone)
{
    add({{"DL1ABC", "JO62QM"}});
    const auto table = files.read("VOXLIST.DBF");
    // Held until the test ends, so the wait can only run out.
    const auto held = turn_of_another("VOXLIST.DBF");
    EXPECT_EQ(add({{"SP1ABC", "JO73AA"}}), 1);
    EXPECT_THAT(said, HasSubstr("File VOXLIST.DBF is in use by another program!\n"));
    EXPECT_EQ(files.read("VOXLIST.DBF"), table);
}

TEST_F(collecting, a_failed_write_is_reported_and_keeps_the_table)
{
    add({{"DL1ABC", "JO62QM"}});
    const auto table = files.read("VOXLIST.DBF");
    int code = 0;
    const auto check = [&] {
        EXPECT_EQ(code, 1);
        // The extension stays open, as writing the backup may fail as well as writing the table.
        EXPECT_THAT(said, HasSubstr("Could not write file VOXLIST."));
        EXPECT_EQ(files.read("VOXLIST.DBF"), table);
        // No half-written file may stay behind under another name.
        EXPECT_THAT(files.names(), ElementsAre("LOG.CNT", "VOXLIST.BAK", "VOXLIST.DBF"));
    };
    sweep_disk(*this, support::outage::passing,
               {.perform =
                    [&] {
                        code = add({{"G4XY", "IO91WM"}});
                    },
                .check = check});
}

} // namespace
