/*
 * Starts the logger on good, damaged, missing and locked files and checks what it says, what it
 * shows and what it leaves on the disk. start_logging serves where the start should go through
 * quietly; launch serves where boxes are expected, which dismiss then takes in their order. Many
 * tests change the files step by step, so a later start depends on what the earlier ones left
 * behind.
 */
#include "core/log_format.h"
#include "logger/logger_test.h"
#include "logger/settings.h"
#include "platform/files.h"
#include "support/unusable_prefixes.h"

namespace logger {
namespace {

class start_up : public logger_test {
protected:
    // The text is looked for twice, in the box and in the output, since the box is gone once the
    // screen has been given back.
    void expect_fatal_error(std::string_view text, const platform::arguments& words = {})
    {
        launch(words);
        EXPECT_THAT(screen.row(6), HasSubstr("fatal error"));
        dismiss(text);
        EXPECT_EQ(exit_code, 1);
        EXPECT_FALSE(screen_is_taken());
        EXPECT_THAT(output(), HasSubstr(text));
    }
};

TEST_F(start_up, reports_the_pc_and_ends_in_order)
{
    configure("SVGA=0x6A");
    // Counted before the start and again after the end, so a block that the logger does not free
    // shows as a difference.
    const auto blocks = core::alloc_cnt();
    start_logging();
    EXPECT_THAT(output(), HasSubstr("\nTarvolin v1.60, 960611\n"));
    EXPECT_THAT(output(), testing::EndsWith("Booting...\nVGA, 800x600-Mode 0x6A\nOS: DOS\n\n\nLPT1: 0378\n"
                                            "LPT2: Not found!\nLPT3: Not found!\n\nStart logging...\n"));
    // The answer n has to keep the logger running, or the second Alt-X would find nothing to ask.
    press(key::alt_x);
    type("n");
    press(key::alt_x);
    dismiss("Are you sure?");
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(screen_is_taken());
    EXPECT_EQ(core::alloc_cnt(), blocks);
}

TEST_F(start_up, the_command_line_names_another_contest_and_leaves_out_the_map)
{
    files.install("EU_MAP.QX");
    files.write("LOGS/OTHER.DES", "23 cm = TEST03");
    // Of two contest names the later one counts, in either case of letters, and the unknown -xyz
    // is passed over. This start comes first because the plain one below creates EU_MAP.FST, which
    // would spoil the check that -nomap does not.
    start_logging({"test", "-xyz", "LOGS/other", "-nomap", "-NoBase"});
    EXPECT_THAT(screen.row(4), HasSubstr("[23 cm]"));
    EXPECT_FALSE(files.exists("EU_MAP.FST"));

    start_logging();
    EXPECT_TRUE(files.exists("EU_MAP.FST"));
}

TEST_F(start_up, settings_have_defaults_and_limits)
{
    // FM is no known mode, so SSB stays, and of the 90 characters of the banner 80 are kept.
    // Settings that are not named, such as inact_time, take their defaults.
    files.write("CONFIG.QX", "QSOMODE=FM\nTNC_PORT=2\nTNC_CHANNELS=7\nBANNERTEXT=" + std::string(90, 'x'));
    const auto config = read_config_file({}).value();
    EXPECT_EQ(config.qso_mode, mode::ssb);
    EXPECT_EQ(config.do_sound, sound_mode::wav);
    EXPECT_EQ(config.inact_time, 5);
    EXPECT_EQ(config.scroll_text.size(), 80);
    EXPECT_EQ(config.tnc.tnc_port, "2");
    EXPECT_EQ(config.tnc.tnc_channels, 7);
    EXPECT_EQ(config.tnc.tnc_tx_buf, 50);
}

TEST_F(start_up, fails_without_its_two_files)
{
    for (const std::string file : {"CONFIG.QX", "LASTCONT.QX"}) {
        files.remove(file);
        // The contest is named on the command line, and still the start insists on LASTCONT.QX.
        launch({"LOGS/TEST"});
        EXPECT_EQ(exit_code, 1);
        EXPECT_THAT(output(), HasSubstr("\n" + file + " not found, please run RESOLVA.EXE!\n\n"));
    }
}

TEST_F(start_up, fails_without_a_contest_to_log)
{
    expect_fatal_error("NONE.DES not found - please run RESOLVA.EXE!", {"none"});

    // Too long for a box, which shows just the end of the path; the output has to carry all of it.
    const std::string long_path = std::string(80, 'x') + "/NONE.DES";
    expect_fatal_error("x/NONE.DES not found - please run RESOLVA.EXE!", {long_path});
    EXPECT_THAT(output(), HasSubstr(long_path));

    // A band without a proper contest file is skipped as long as another is left, so the logger
    // opens on 1.3 GHz. With that file removed as well, no band remains and the start fails.
    files.write(first_band, "no contest file");
    start_logging();
    EXPECT_THAT(screen.row(4), HasSubstr("[1.3 GHz]"));

    files.remove(second_band);
    expect_fatal_error("No band has a contest file");

    files.write("LASTCONT.QX", "\r\n");
    expect_fatal_error("No filename given, please run RESOLVA.EXE!");
}

TEST_F(start_up, keeps_off_a_band_that_another_logger_has)
{
    // Only one band is claimed, yet the logger turns the whole contest down and names its DES
    // file.
    const auto claim = platform::file_claim::take(second_band);
    expect_fatal_error("TEST.DES is in use by another logger!");
}

TEST_F(start_up, warns_of_an_own_locator_that_is_none)
{
    for (const std::string ownloc : {"", "JO3", "ZZ99ZZ"}) {
        files.write(first_band, core::log_bytes({.ownloc = ownloc}, {}));
        launch();
        dismiss("Own locator \"" + ownloc + "\" is invalid");
        type("\r");
        // Without a valid own locator there is nothing to complete 2QM or 62QM from, so just the
        // full JO62QM can count.
        log_qso("DL1ABC 59001 2QM 62QM JO62QM");
        EXPECT_EQ(on_disk().qsos.size(), 1);
    }

    files.write(first_band, core::log_bytes({.ownloc = "jo31ab"}, {}));
    start_logging();
    // The missing front is taken from the own locator: JO3 and 2CD make JO32CD, which then serves
    // the QSO logged below.
    type("2CD\r");
    EXPECT_EQ(locator_field(), "JO32CD");
    // Shown in capitals, the own locator is still the file's own, so the file is the one the logger read.
    log_qso("DL1ABC 59001");
    EXPECT_EQ(on_disk().h.ownloc, "JO31AB");
    EXPECT_EQ(on_disk().qsos.size(), 1);
}

TEST_F(start_up, the_bar_of_reading_shows_for_an_empty_band_too)
{
    start_logging();
    // Asks about earlier screens, as the bar has gone by the time the start is over.
    EXPECT_TRUE(ever_showed("0%         25%          50%"));
}

TEST_F(start_up, mends_what_a_crash_has_left_on_any_band)
{
    std::vector<support::worked> stations{{"DL1ABC", "JO62QM"}};
    // Taken before the second station is added, so it counts one QSO where the file holds two.
    const auto stale_header = support::sample_log(stations).h;
    stations.push_back({"G4XYZ", "IO70AA"});
    const auto log = support::sample_log(stations);
    const std::string torn_record(30, 'x');
    auto wrong_points = log.h;
    ++wrong_points.points;
    // The first band gets a header that lags by one record and 30 stray bytes at the end, the
    // second a correct count with points that are off by one.
    files.write(first_band, core::log_bytes(stale_header, log.qsos) + torn_record);
    files.write(second_band, core::log_bytes(wrong_points, log.qsos));

    start_logging();
    EXPECT_EQ(on_disk().h, log.h);
    EXPECT_EQ(on_disk(second_band).h, log.h);

    log_qso("OE3XY 59001 JN78DD");
    stations.push_back({"OE3XY", "JN78DD"});
    // Equal to the last byte, so the stray 30 bytes are gone and the new record follows the second
    // one directly.
    EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log(stations)));

    // Files that are in order must not be written to by a start.
    const int writes = disk.writes();
    start_logging();
    EXPECT_EQ(disk.writes(), writes);
}

TEST_F(start_up, says_once_that_a_band_it_would_mend_is_read_only)
{
    std::vector<support::worked> stations{{"DL1ABC", "JO62QM"}};
    const auto stale_header = support::sample_log(stations).h;
    stations.push_back({"G4XYZ", "IO70AA"});
    const auto log = support::sample_log(stations);
    auto wrong_points = log.h;
    ++wrong_points.points;
    // The box stands on the empty screen: nothing is left of the window in which the band was read.
    const std::string box_rows[] = {
        "                    █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█",
        "                    █                 Error                 █",
        "                    █                                       █",
        "                    █  \\LOGS\\TEST01.CNT cannot be written!  █",
        "                    █                                       █",
        "                    █                    OK    ▄            █",
    };
    for (const auto& damaged : {stale_header, wrong_points}) {
        files.write(first_band, core::log_bytes(damaged, log.qsos));
        // Reading still works and writing fails, so the totals can be corrected on the screen but
        // not in the file.
        disk.fail_from(disk_call::write);
        launch();
        for (int y = 0; y < static_cast<int>(std::size(box_rows)); ++y)
            EXPECT_EQ(screen.row(5 + y), box_rows[y]);
        dismiss("TEST01.CNT cannot be written!");
        // That the greeting comes next proves that the complaint was made just once.
        dismiss("Tarvolin v1.60");
        EXPECT_THAT(screen.row(6), StartsWith(core::format("%7u points", log.h.points)));
        EXPECT_EQ(listed().size(), 2);
        disk.mend();

        // The header left on the disk is still the logger's own, and the next QSO puts it right.
        log_qso("OE3XY 59001 JN78DD");
        // A copy for each round, because both rounds begin with the same two stations.
        auto logged = stations;
        logged.push_back({"OE3XY", "JN78DD"});
        EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log(logged)));
    }
}

TEST_F(start_up, without_its_prefix_table_says_why_and_leaves_every_header_as_it_is)
{
    install_log({{"DL1ABC", "JO62QM"}, {"G4XYZ", "IO91AA"}, {"QQ1ABC", "JN88AA"}});
    install_log({{"OE3XY", "JN88AA"}}, second_band);
    const auto first_log = files.read(first_band);
    const auto second_log = files.read(second_band);
    const auto tables = support::unusable_prefix_tables(support::few_prefixes, first_log);
    for (const auto& [make, message] : tables) {
        make(files);
        launch();
        dismiss(message);
        dismiss("Tarvolin v1.60");
        // Both bands are compared, since the start reads them all and a recount without prefixes
        // would spoil the countries in each.
        EXPECT_EQ(files.read(first_band), first_log) << message;
        EXPECT_EQ(files.read(second_band), second_log) << message;
        // Taken over from the stored header: DL and G are known countries, QQ is not, and the
        // three QSOs lie in three squares.
        EXPECT_EQ(screen.at(48, 0, 10), "C: 2/SQ: 3");
    }
}

TEST_F(start_up, a_band_beyond_the_count_shows_the_totals_of_the_qsos_it_shows)
{
    const auto stations = support::full_band_stations();
    const auto log = support::sample_log(stations);
    install_log(stations);
    start_logging();
    // All but the free memory at the foot.
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (int y = 0; y < services::lastline; ++y)
            shown.push_back(screen.row(y));
        return shown;
    };
    // Serves as the reference: the overfull file must give the same rows as the full one, which
    // leaves the surplus QSOs out of list and totals alike.
    const auto full = rows();

    const auto overfull = support::foreign_overfull_file_of(log);
    files.write(first_band, overfull);
    launch();
    dismiss("TEST01.CNT holds more than 65535 QSOs and can't be changed!");
    dismiss("Tarvolin v1.60");
    EXPECT_EQ(rows(), full);
    EXPECT_EQ(files.read(first_band), overfull);
}

} // namespace
} // namespace logger
