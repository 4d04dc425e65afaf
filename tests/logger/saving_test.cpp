/*
 * Follows a QSO from the keyboard to the disk. The tests type it, save it with Return or F2 and
 * then compare the screen, the bytes of the band file or the recorded disk calls. Expected files
 * are built from a list of stations by sample_log and file_of, independently of the logger. The
 * rest covers what surrounds saving: incomplete entries, failed writes, deletions, the time of a
 * QSO and the limit of a band.
 */
#include "core/log_format.h"
#include "logger/logger_test.h"
#include "support/disk_sweep.h"

namespace logger {
namespace {

using saving = logger_test;

TEST_F(saving, the_screen_shows_the_log_and_the_qso_being_entered)
{
    start_logging();
    log_qso("DL1ABC 59001 JO62QM");
    pass(61s);
    // Items may come in any order and in small letters, with commas between them. 57 becomes the
    // report sent and 551234 the one received. As DL1ABC is already in the log, the /P is a dupe
    // and shows *** for points.
    log_qso("JO62QM,57,551234 dl1abc/p");
    // Left unsaved, so the upper lines show it while the totals still stand for two QSOs. The dupe
    // is left out of the overall average, 530 / 1, but not out of that of the last hour, 530 / 2 =
    // 265.
    type("OE/G4XYZ 58017 78DD\r");

    const std::string_view top[] = {
        " DL0TST  JO31AB       │  contest-no.:    3    │ C: 1/SQ: 1 │ Mode:SSB │  14:01",
        "  Time    Callsign          RST snd  RST rec  Locator     QRB     Angle",
        "  14:01   OE/G4XYZ           59 003   58 017  JN78DD     677 km    115° §  OK!",
        "          NEW:Austria                        New square! New ODX!",
        "                                                                      [144 MHz]",
        "                                R E A L T I M E - L O G",
        "    530 points│  530 km/QSO│  530 km ODX (DL1ABC)          │ *",
        " Last hour:  2 QSOs   530 points 265 km average │ Predict.: ------ km ---- QSOs",
        " Time│ Callsign    │RST snd│RST rec│ Loc. │Pts. │ OP: N0CALL │ LOG: N0CALL │ ☺☻",
        "     │             │       │       │      │    ▒",
    };
    for (int y = 0; const auto row : top)
        EXPECT_EQ(screen.row(y++), row);
    EXPECT_EQ(screen.row(22), "14:00│DL1ABC       │ 59 001│ 59 001│JO62QM│ 530▒");
    EXPECT_EQ(screen.row(23), "14:01│DL1ABC/P     │ 57 002│ 551234│JO62QM│ ***▒");
    EXPECT_THAT(screen.row(24), testing::MatchesRegex(" F1 - Help  F2/CR - Save QSO +5[0-9]{5}KB"));
    EXPECT_EQ(screen.attribute(75, 2), 0x12);
}

TEST_F(saving, the_file_is_complete_and_synced_after_every_qso)
{
    start_logging();
    std::vector<support::worked> stations;
    for (const auto& station : {support::worked{"DL1ABC", "JO62QM"},
                                {"OE/DL1ABC", "JN78DD"},
                                {"XX9XX", "JO62QM"},
                                {"G4XYZ/P", "IO70AA"}}) {
        type(station.call + " 59001 " + station.locator + "\r");
        press(key::f2);
        stations.push_back(station);
        // Compares the whole file, so an earlier record damaged by a later save is noticed too.
        EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log(stations))) << station.call;
        EXPECT_TRUE(disk.is_synced());
    }
}

// With one QSO in the log, the new record belongs at header_size + 1 * record_size. If the power
// fails between the two writes, the old header stands before one record too many, which the next
// start can mend; the reverse order would count a record that is not there.
TEST_F(saving, the_record_is_written_before_the_header_and_both_are_synced)
{
    using made_call = support::fake_disk::made_call;
    install_log({{"DL1ABC", "JO62QM"}});
    start_logging();
    type("G4XYZ 59001 IO70AA\r");
    // Forgets the calls of the start, so that ElementsAre sees just those of the saving Return.
    disk.forget_calls();
    type("\r");
    EXPECT_THAT(
        disk.calls(),
        ElementsAre(made_call{disk_call::open},
                    made_call{disk_call::write, core::header_size + core::record_size, core::record_size},
                    made_call{disk_call::write, 0, core::header_size}, made_call{disk_call::sync}));
}

TEST_F(saving, only_a_complete_qso_is_saved_and_autosave_waits_for_no_second_key)
{
    configure("QSOAUTOSAVE=1");
    start_logging();
    // 59 alone is taken as the report sent. The received one is still missing, so neither Return
    // nor F2 may save.
    type("DL1ABC JO62QM 59\r\r");
    press(key::f2);
    EXPECT_THAT(on_disk().qsos, IsEmpty());
    type("59001\r");
    EXPECT_EQ(on_disk().qsos.size(), 1);
    EXPECT_EQ(call_field(), "");
}

TEST_F(saving, f3_esc_and_del_clear_the_qso)
{
    start_logging();
    const auto empty = screen.text();
    // F3 asks before it clears, the other two do not. Comparing the whole screen also covers the
    // typed time, 1200.
    for (const auto pressed : {key::f3, key::esc, key::del}) {
        type("DL1ABC 55 59001 JN78DD 1200\r");
        press(pressed);
        if (pressed == key::f3)
            dismiss("Should the actual QSO-data be deleted?");
        EXPECT_EQ(screen.text(), empty);
    }
}

TEST_F(saving, the_time_is_that_of_the_received_report_unless_one_is_typed)
{
    start_logging();
    type("DL1ABC JO62QM 59001\r");
    pass(2min);
    EXPECT_EQ(screen.at(2, 2, 5) + screen.at(72, 0, 6), "14:00 14:02");
    set_time({2024, 9, 7, 14, 7, 0});
    // A new received report replaces 59001 and brings its own time, so the QSO is stored with
    // 14:07 and not 14:00.
    log_qso("59002");

    // 9:5 is read as 09:05. The impossible 25:10 does not replace it, and neither does the time at
    // which 59003 is entered.
    log_qso("9:5 DK2XY JO62QM 25:10 59003");
    EXPECT_EQ(field(0, 5, 80), "P O S T T I M E - L O G");
    EXPECT_EQ(screen.at(0, 22, 5) + screen.at(0, 23, 5), "14:0709:05");
}

TEST_F(saving, a_qso_that_cannot_be_written_stays_to_be_saved_again)
{
    const std::vector<support::worked> stations{{"DL1ABC", "JO62QM"}, {"G4XYZ", "IO70AA"}};
    install_log({stations.front()});
    std::pair<std::string, std::string> before;
    // Runs ahead of each simulated failure and keeps the state that check must find again. Each
    // round has to begin with the file of one QSO, because after the repeated Return check expects
    // exactly two.
    const auto enter = [&] {
        start_logging();
        type("G4XYZ 59001 IO70AA\r");
        before = {screen.text(), files.read(first_band)};
    };
    const auto check = [&] {
        dismiss("TEST01.CNT cannot be written!");
        EXPECT_EQ(std::pair(screen.text(), files.read(first_band)), before);
        type("\r");
        EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log(stations)));
    };
    sweep_disk(*this, support::outage::passing, {enter, [&] { type("\r"); }, check});
}

TEST_F(saving, without_the_prefix_table_a_qso_and_a_correction_leave_the_counts_of_countries_alone)
{
    const std::vector<support::worked> stations{{"DL1ABC", "JO62QM"}, {"QQ1ABC", "IO91AA"}};
    install_log(stations);
    const auto counted = on_disk().h;
    // Holds all three QSOs as valid, although DL1ABC is made invalid below: the recount at the end
    // is expected to include the countries of invalid QSOs as well.
    const auto all = support::sample_log({stations[0], stations[1], {"OE3XY", "JN88AA"}});
    files.remove("PREFIXES.QX");
    launch();
    dismiss("\\PREFIXES.QX not found!");
    dismiss("Tarvolin v1.60");

    log_qso("OE3XY 59001 JN88AA");
    auto h = on_disk().h;
    EXPECT_EQ(h.qso_cnt, 3);
    EXPECT_EQ(std::pair(h.countries, h.unknown_pref), std::pair(counted.countries, counted.unknown_pref));

    press(key::f9);
    press(key::home);
    press(key::del);
    dismiss("Treat QSO as invalid again?");
    press(key::esc);
    h = on_disk().h;
    EXPECT_EQ(h.invalid, 1);
    EXPECT_EQ(std::pair(h.countries, h.unknown_pref), std::pair(counted.countries, counted.unknown_pref));
    // The squares need no prefix table and go on being counted: of JO62, IO91 and JN88 two are
    // left, while the country of the invalid QSO stays.
    EXPECT_EQ(screen.at(48, 0, 10), "C: 1/SQ: 2");

    // With the table back, the next start counts them over all records.
    files.write("PREFIXES.QX", support::few_prefixes);
    start_logging();
    h = on_disk().h;
    EXPECT_EQ(std::pair(h.countries, h.unknown_pref), std::pair(all.h.countries, all.h.unknown_pref));
}

TEST_F(saving, the_serial_number_grows_a_digit_and_gives_it_back)
{
    // The QSO logged first gets number 999, so the next one offered is 1000 and fills the gap
    // after the report. Deleting both makes 999 the next number again.
    install_log(support::many_stations(998));
    start_logging();
    log_qso("G4AAA 59001 IO70AA");
    EXPECT_EQ(screen.at(28, 2, 8), " 591000 ");
    log_qso("G4AAB 59001 IO70AA");
    EXPECT_EQ(screen.at(20, 22, 7) + screen.at(20, 23, 7), " 59 999 591000");

    press(key::f9);
    for (int deleted = 0; deleted < 2; ++deleted) {
        press(key::del);
        type("y");
    }
    EXPECT_EQ(screen.at(28, 2, 8), " 59 999 ");
}

TEST_F(saving, a_full_band_takes_no_more_and_no_total_wraps)
{
    // One short of the limit, so that the QSO logged below is the last to fit. The same hour for
    // all puts the whole band into the last hour and drives that total to its peak too.
    auto stations = support::many_stations(core::max_qsos - 1);
    for (auto& station : stations)
        station.hour = 14;
    install_log(stations);
    start_logging();
    log_qso("XX9AA 59001 HM00AA");
    const auto full = on_disk();
    EXPECT_EQ(full.h.qso_cnt, core::max_qsos);
    // The next number, 65535 + 1, is shown although no QSO can take it; in 16 bits it would have
    // turned into 0.
    EXPECT_THAT(screen.row(0), HasSubstr("contest-no.: 65536"));
    EXPECT_THAT(screen.row(6), StartsWith("  " + std::to_string(full.h.points) + " pts│"));
    EXPECT_THAT(screen.row(7), HasSubstr("Last hour:65k QSOs   59M points"));

    log_qso("XX9AB 59001 HM00AA");
    dismiss("The band is full");
    EXPECT_EQ(on_disk().h, full.h);
    EXPECT_TRUE(ready_to_save());
}

} // namespace
} // namespace logger
