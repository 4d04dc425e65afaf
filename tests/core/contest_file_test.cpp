/*
 * Pins down the contest log format and what loading, repairing, storing and rewriting do to the
 * file on disk. The fixture puts a small prefix list and a log of four QSOs on a fake disk, and
 * the tests change those bytes, let writes fail or slip in a second writer. Most compare the whole
 * file before and after, so an unwanted change of a single byte shows. The expected counts follow
 * from the four sample QSOs, so changing those means changing numbers in many tests.
 */
#include "core/contest_file.h"
#include "core/locator.h"
#include "core/log_format.h"
#include "core/multibnd.h"
#include "core/text.h"
#include "platform/file.h"
#include "support/disk_sweep.h"
#include "support/pc_test.h"
#include "support/sample_log.h"

namespace core {
namespace {

using namespace std::string_literals;
using call = support::fake_disk::call;
using support::file_of;
using support::log_in;

// log is what the test put on the disk and loaded is what the code made of it. A test that changes
// log must write the file again for the change to count.
class contest_file : public support::pc_test {
protected:
    contest_file()
    {
        files.write("PREFIXES.QX", support::few_prefixes);
        // The third call is the first one again with an addition, so it is the one dupe, and both
        // lie in JO31. Four QSOs therefore cover three squares.
        log = support::sample_log(
            {{"DL1ABC", "JO31AA"}, {"OE/DK2XY", "JN58TD"}, {"DL1ABC/P", "JO31CC"}, {"XX9ABC", "JO62QM"}});
        files.write("TEST.CNT", file_of(log));
    }

    load_result open()
    {
        // Starts from an empty band with a fresh prefix list, so a second open in the same test
        // doesn't add to the counts of the first.
        loaded = {.countries = load_prefixes().value()};
        return open_contest_file("TEST.CNT", loaded);
    }

    band_log log;
    band_log loaded;
};

TEST(log_format, every_field_lies_at_its_byte)
{
    // The values differ from field to field, so two fields that changed places would show up.
    const header h{"CNT2\x1A", "DL0TST", "JO31AB", "Day", 0x0102, 3, 0x0405, "G4XYZ", 6, 7, 8, 9, 0x0A0B0C0D};
    const qso contact{14, 5, 0x0102, "DL1ABC", "DL1ABC/P", "JO62QM", " 59 001", "599", 0x0304, 361};
    const auto padded = [](std::string text, std::size_t width) {
        return text.append(width - text.size(), '\0');
    };
    // Numbers lie with the low byte first: 0x0102 is \2\1 and 361, which is 0x169, is \x69\1.
    // Literals with zero bytes inside need the s suffix, or they would end at the first of them.
    // The header adds up to 115 bytes and the record to 56.
    const auto bytes = "CNT2\x1A" + padded("DL0TST", 14) + padded("JO31AB", 7) + padded("Day", 60) +
                       "\2\1\3\0\5\4"s + padded("G4XYZ", 14) + "\6\0\7\x08\x09\x0D\x0C\x0B\x0A"s +
                       "\x0E\0\5\0\2\1"s + padded("DL1ABC", 13) + padded("DL1ABC/P", 14) +
                       "JO62QM\0 59 001\0"s + "599\0\4\3\x69\1"s;
    EXPECT_EQ(log_bytes(h, std::array{contact}), bytes);
    EXPECT_EQ(log_in(bytes).h, h);
    EXPECT_THAT(log_in(bytes).qsos, ElementsAre(contact));
}

TEST(log_format, texts_without_an_end_get_one)
{
    // No field holds a zero byte here. The last byte of a field is given up for the end, so 60
    // bytes of description yield 59 characters and 7 of locator yield 6.
    const auto log = log_in(std::string(header_size + record_size, 'X'));
    EXPECT_EQ(log.h.desc.size(), 59);
    EXPECT_EQ(log.qsos.at(0).locator, "XXXXXX");
}

TEST_F(contest_file, loading_counts_dupes_too_and_writes_nothing_to_a_sound_file)
{
    // Thirty bytes are less than a record, so they count neither as a QSO nor as damage that calls
    // for a write.
    files.write("TEST.CNT", file_of(log) + std::string(30, 'X'));
    ASSERT_EQ(open(), load_result::ok);
    EXPECT_EQ(disk.writes(), 0);
    EXPECT_EQ(loaded.qsos, log.qsos);
    // The dupe has the same bare call, yet the first contact is the one found.
    EXPECT_EQ(loaded.find_qso("DL1ABC")->nr, 1);
    EXPECT_EQ(loaded.find_locator("JO31CC")->nr, 3);
    EXPECT_EQ(loaded.countries.find_prefix("DL")->worked, 2);
    EXPECT_EQ(loaded.countries.find_prefix("OE")->points, log.qsos[1].points);

    std::string squares;
    for (const auto& square : loaded.squares)
        squares += format("%s:%d ", square.name.c_str(), square.worked);
    // JO31 counts 2 because the dupe's square is counted as well.
    EXPECT_EQ(squares, "JN58:1 JO31:2 JO62:1 ");
    EXPECT_EQ(loaded.find_square("jo31aa"), nullptr);
}

TEST_F(contest_file, the_progress_starts_with_the_header_s_count_before_the_first_record)
{
    const std::pair<band_log, std::string> cases[] = {
        {support::sample_log({}), "0/0 "},
        {log, "0/4 take 1/4 take 2/4 take 3/4 take 4/4 "},
    };
    for (const auto& [band, told] : cases) {
        files.write("TEST.CNT", file_of(band));
        std::string events;
        // Both callbacks write into one string, which makes their order visible: the progress
        // comes once with 0 before the first record and again after each one taken.
        const auto info = read_records(
            "TEST.CNT", [&](const qso& /*contact*/) { events += "take "; },
            [&](std::size_t done, std::size_t total) { events += format("%zu/%zu ", done, total); });
        EXPECT_EQ(info.result, read_result::ok);
        EXPECT_EQ(events, told);
    }
}

TEST_F(contest_file, wrong_counters_are_repaired_and_a_failed_repair_is_said)
{
    const auto sound = file_of(log);
    // Three counts that a load works out anew from the records. The rest of the header stays
    // right.
    log.h.invalid = log.h.countries = log.h.unknown_pref = 9;
    files.write("TEST.CNT", file_of(log));

    // The first repair can't be written: the file keeps its wrong counts, while the header in
    // memory is already corrected. The second load then repairs the file to the very bytes of the
    // sound log.
    disk.fail_once(call::write);
    EXPECT_EQ(open(), load_result::header_not_repaired);
    EXPECT_EQ(files.read("TEST.CNT"), file_of(log));
    EXPECT_EQ(loaded.h.invalid, 1);

    EXPECT_EQ(open(), load_result::ok);
    EXPECT_EQ(files.read("TEST.CNT"), sound);
}

TEST_F(contest_file, a_repair_never_undoes_what_a_logger_has_saved_meanwhile)
{
    log.h.countries = 9;
    files.write("TEST.CNT", file_of(log));
    // Copied before the fifth QSO is added, because store_qso is given the state in which the
    // logger last left the file.
    const auto left = log.h;
    log.qsos.push_back({.nr = ++log.h.qso_cnt, .call = "G4XYZ"});

    // Saves a QSO during the first progress report, when the load has begun but has taken no
    // record yet. On later reports done is above 0 and the store is skipped.
    const auto save_meanwhile = [&](std::size_t done, std::size_t /*total*/) {
        EXPECT_TRUE(done > 0 || store_qso("TEST.CNT", log.h, log.qsos.back(),
                                          {left, std::span(log.qsos).first(4)}) == change_result::ok);
    };
    EXPECT_EQ(open_contest_file("TEST.CNT", loaded, save_meanwhile), load_result::ok);
    // The expected header still has 9 countries, the value the logger saved. The load gives up its
    // own repair rather than write over the newer header.
    EXPECT_EQ(files.read("TEST.CNT"), file_of(log));
}

TEST_F(contest_file, others_must_wait_between_a_record_and_its_header)
{
    // A disk that tries, at each write, to lock the log through a second handle. The attempt must
    // fail for the record as well as for the header, or another program could see one without the
    // other.
    struct : platform::disk_drive {
        bool write(int descriptor, std::int64_t offset, std::string_view bytes) override
        {
            EXPECT_FALSE(
                platform::file::open_for_reading("TEST.CNT")->lock(platform::file::lock_mode::at_once));
            return disk_drive::write(descriptor, offset, bytes);
        }
    } watched;
    platform::pc().disk = &watched;
    EXPECT_EQ(store_qso("TEST.CNT", log.h, log.qsos[0], {log.h, log.qsos}), change_result::ok);
    // Put back before watched goes out of scope, as the platform would otherwise keep a pointer to
    // a dead object.
    platform::pc().disk = &disk;
}

TEST_F(contest_file, a_record_without_a_number_counts_for_the_logger_only)
{
    // The fourth QSO is the only one in JO62. count_band still counts its square and gets 3, while
    // open_contest_file leaves it out and gets 2.
    log.qsos[3].nr = 0;
    files.write("TEST.CNT", file_of(log));
    definition def{.fname = "TEST.CNT"};
    ASSERT_EQ(count_band(def), load_result::ok);
    EXPECT_EQ(def.log.squares.size(), 3);
    ASSERT_EQ(open(), load_result::ok);
    EXPECT_EQ(loaded.squares.size(), 2);
}

TEST_F(contest_file, the_small_totals_stop_at_their_limit)
{
    files.write("TEST.CNT", file_of(support::sample_log(support::many_stations(300))));
    // No prefix list is given, so none of the 300 calls finds its country. The count stops at 255,
    // the most that its single byte holds, instead of wrapping to 44.
    definition without_countries{.fname = "TEST.CNT"};
    ASSERT_EQ(count_band(without_countries), load_result::ok);
    EXPECT_EQ(read_contest_info("TEST.CNT").h.unknown_pref, 255);
}

TEST_F(contest_file, short_old_and_foreign_files_are_neither_found_nor_written)
{
    const auto sound = file_of(log);
    // In turn: one byte less than a header, the first version's identification, a file of another
    // kind, and an empty one.
    for (const auto& bytes : {sound.substr(0, 114), "CNT1" + sound.substr(4), std::string(500, 'x'), ""s}) {
        files.write("TEST.CNT", bytes);
        EXPECT_EQ(read_contest_info("TEST.CNT").result, read_result::wrong_identification);
        definition def{.fname = "TEST.CNT"};
        EXPECT_EQ(count_band(def), load_result::unreadable);
        EXPECT_FALSE(def.found);
        EXPECT_EQ(store_header("TEST.CNT", log.h), change_result::failed);
        // The refused header must leave the file byte for byte as it was, even where it is shorter
        // than a header.
        EXPECT_EQ(files.read("TEST.CNT"), bytes);
    }
    EXPECT_EQ(read_contest_info("OTHER.CNT").result, read_result::missing);
}

TEST_F(contest_file, a_record_is_stored_with_its_header_or_not_at_all)
{
    // A part of a record that a power cut left at the end is no record, and the next one is written over it.
    const auto before = file_of(log) + "partial record";
    auto h = log.h;
    h.points = 12345;
    files.write("TEST.CNT", before);
    bool stored = false;
    // Repeats the store while the disk fails. After an attempt that fails, the file must be the
    // old one down to its partial record; the sweep has to end with one that succeeds.
    sweep_disk(
        *this, support::outage::passing,
        {.perform =
             [&] {
                 stored = store_qso("TEST.CNT", h, log.qsos[0], {log.h, log.qsos}) == change_result::ok;
             },
         .check = [&] { EXPECT_TRUE(!stored && files.read("TEST.CNT") == before); }});
    EXPECT_TRUE(stored && disk.is_synced());
    EXPECT_EQ(log_in(files.read("TEST.CNT")).h, h);
    EXPECT_EQ(log_in(files.read("TEST.CNT")).qsos.at(4), log.qsos[0]);
    // Four old records and the new one, with nothing behind them: the 14 bytes of the partial
    // record are gone under the 56 of the new one.
    EXPECT_EQ(files.read("TEST.CNT").size(), header_size + 5 * record_size);
}

TEST_F(contest_file, a_log_changed_from_outside_is_no_longer_the_one_left_but_for_the_counts_a_load_repairs)
{
    const auto logged = file_of(log);
    const log_as_left left{log.h, log.qsos};
    // Differs from the log in just the three counts that a load may repair, so it must still pass
    // as the log that was left.
    auto repaired = log;
    repaired.h.countries = 7;
    repaired.h.unknown_pref = 8;
    repaired.h.invalid = 9;
    // Builds a log with an empty header and cuts that off, which leaves the bytes of the record.
    const auto record_of = [](const qso& contact) {
        return log_bytes({}, std::array{contact}).substr(header_size);
    };
    auto other_record = log.qsos;
    other_record[2].locator = "JO31CD";
    // Old logs hold what was in memory behind the end of a text, which is no part of it.
    auto with_leftovers = logged;
    // Six bytes of numbers and 13 of bare call lead to the call as logged. Its byte 12 lies well
    // behind the end of DL1ABC but still within the 14 bytes of the field.
    constexpr std::size_t behind_the_first_call = header_size + 6 + 13 + 12;
    with_leftovers[behind_the_first_call] = 'Z';
    // One change for each header field that a load doesn't repair. Any of them alone must be
    // enough to refuse the log.
    const std::function<void(header&)> other_fields[] = {
        [](header& h) { h.owncall = "DL0XXX"; },
        [](header& h) { h.ownloc = "JO31AC"; },
        [](header& h) { h.desc = "Other"; },
        [](header& h) { ++h.qso_cnt; },
        [](header& h) { ++h.ODX; },
        [](header& h) { h.ODX_call = "G4XYZ"; },
        [](header& h) { ++h.average; },
        [](header& h) { ++h.squares; },
        [](header& h) { ++h.points; },
    };
    // A partial record at the end is tolerated, but a whole one too many, a last one cut by a
    // single byte and one missing are not. other_record has the right length and header, so it is
    // caught only by comparing the records.
    std::vector<std::pair<std::string, change_result>> cases = {
        {logged, change_result::ok},
        {file_of(repaired), change_result::ok},
        {logged + "partial", change_result::ok},
        {with_leftovers, change_result::ok},
        {logged + record_of(log.qsos[0]), change_result::failed},
        {logged.substr(0, logged.size() - 1), change_result::failed},
        {logged.substr(0, logged.size() - record_size), change_result::failed},
        {log_bytes(log.h, other_record), change_result::failed},
        {std::string(logged.size(), 'x'), change_result::failed},
    };
    for (const auto& change : other_fields) {
        auto other = log.h;
        change(other);
        cases.emplace_back(log_bytes(other, log.qsos), change_result::failed);
    }
    for (const auto& [bytes, verdict] : cases) {
        files.write("TEST.CNT", bytes);
        // The check on its own and the store must come to the same verdict. Where it is a refusal,
        // the file must not have been touched.
        EXPECT_EQ(may_change_log("TEST.CNT", left), verdict) << testing::PrintToString(bytes);
        EXPECT_EQ(store_qso("TEST.CNT", log.h, log.qsos[0], left), verdict);
        if (verdict == change_result::failed) {
            EXPECT_EQ(files.read("TEST.CNT"), bytes);
        }
    }
}

TEST_F(contest_file, a_rewrite_that_fails_leaves_the_old_log)
{
    // The rewrite would leave no QSOs at all, so a failure halfway would show as lost records. The
    // second attempt goes through and leaves the bare header.
    disk.fail_once(call::write);
    EXPECT_EQ(write_contest_file("TEST.CNT", log.h, {}), change_result::failed);
    EXPECT_EQ(files.read("TEST.CNT"), file_of(log));
    EXPECT_EQ(write_contest_file("TEST.CNT", log.h, {}), change_result::ok);
    EXPECT_EQ(files.read("TEST.CNT").size(), header_size);
}

TEST_F(contest_file, a_log_beyond_the_count_is_read_up_to_it_and_never_changed)
{
    // A wrong count that a load would normally repair. It is corrected in memory, but the file
    // must keep its 9, as the check for no writes at the end confirms.
    log.h.invalid = 9;
    const auto overfull = support::overfull_file_of(log);
    files.write("TEST.CNT", overfull);
    EXPECT_TRUE(holds_too_many_qsos("TEST.CNT"));
    EXPECT_EQ(open(), load_result::too_many_qsos);
    EXPECT_EQ(loaded.qsos.size(), max_qsos);
    // In memory the header counts what is shown.
    EXPECT_EQ(loaded.h.invalid, 1);
    EXPECT_EQ(loaded.h.qso_cnt, max_qsos);
    definition def{.fname = "TEST.CNT"};
    EXPECT_EQ(count_band(def), load_result::too_many_qsos);
    EXPECT_TRUE(def.found);
    EXPECT_EQ(def.log.h.invalid, 1);

    // Every way of changing the log gives the same answer. The two calls of store_qso differ in
    // the records said to be left, none or those loaded, and the excess is reported in both cases.
    const std::function<change_result()> changes[] = {
        [&] { return store_header("TEST.CNT", loaded.h); },
        [&] {
            return store_qso("TEST.CNT", loaded.h, log.qsos[0], {loaded.h, {}});
        },
        [&] {
            return store_qso("TEST.CNT", loaded.h, log.qsos[0], {loaded.h, loaded.qsos});
        },
        [&] { return write_contest_file("TEST.CNT", loaded.h, loaded.qsos); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(change(), change_result::too_many_qsos);
    EXPECT_EQ(files.read("TEST.CNT"), overfull);
    EXPECT_EQ(disk.writes(), 0);

    // One byte less makes the last record a partial one, which doesn't count. The log is then
    // within the limit and may be changed again.
    files.write("TEST.CNT", overfull.substr(0, overfull.size() - 1));
    EXPECT_FALSE(holds_too_many_qsos("TEST.CNT"));
    EXPECT_EQ(store_header("TEST.CNT", loaded.h), change_result::ok);
}

TEST_F(contest_file, a_definition_names_title_date_and_bands)
{
    EXPECT_FALSE(load_definitions("NONE.DES"));
    // Keywords are accepted in either case but must be whole words, so TITLEX sets no title. The
    // long last line has no equals sign and adds no band.
    files.write("LOGS/T.DES", "title  My Contest\r\nTITLEX no\r\nDate 070924\r\n  2m =  LOG2\r\n"
                              "seventy centimetres=A:\\X\\LOG.OLD\n" +
                                  std::string(1000, 'x'));
    const auto contest = load_definitions("\\LOGS\\T.DES").value();
    // A single blank after the keyword is dropped; the second belongs to the title.
    EXPECT_EQ(contest.title, " My Contest");
    EXPECT_EQ(contest.date, "070924");
    ASSERT_EQ(contest.bands.size(), 2);
    // Blanks before the name are kept and the one before the equals sign is not. The longer name
    // below is cut to eight characters, which leaves its blank at the end.
    EXPECT_EQ(contest.bands[0].band, "  2m");
    // A bare name gets the definition file's directory and the extension .CNT, while a full path
    // with its own extension stays as written.
    EXPECT_EQ(contest.bands[0].fname, "\\LOGS\\LOG2.CNT");
    EXPECT_EQ(contest.bands[1].band, "seventy ");
    EXPECT_EQ(contest.bands[1].fname, "A:\\X\\LOG.OLD");
}

TEST_F(contest_file, the_sample_contest_is_scored_and_counted_as_the_logger_would)
{
    files.install("PREFIXES.QX");
    files.install("LOGS");
    const auto contest = load_definitions("\\LOGS\\SAMPLE\\SAMPLE.DES").value();
    for (const auto& def : contest.bands) {
        band_log band{.countries = load_prefixes().value()};
        ASSERT_EQ(open_contest_file(def.fname, band), load_result::ok);
        for (const auto& contact : band.qsos) {
            const auto [points, direction] =
                score_between(loc2coord(band.h.ownloc), loc2coord(contact.locator));
            // Compares addresses, not contents: find_qso gives the first contact with that bare
            // call, so a later one is a dupe and must have 0 points. The direction is checked for
            // dupes as well.
            EXPECT_EQ(contact.points, band.find_qso(contact.barecall) == &contact ? points : 0);
            EXPECT_EQ(contact.direction, direction);
        }
    }
    // The sample logs already hold the right counts, so loading them has nothing to repair.
    EXPECT_EQ(disk.writes(), 0);
}

} // namespace
} // namespace core
