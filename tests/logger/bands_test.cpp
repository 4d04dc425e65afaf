/*
 * Tests how the logger changes between the bands of a contest, each with a log file of its own,
 * and what happens when such a file is missing, unreadable, damaged or at odds with its header.
 * The tests press keys, compare the screen's text before and after, and read the logs back from
 * disk. Whether a file is changed before or after start_logging() is the point of several tests:
 * before, the logger meets the change at its start; after, only when it turns to that band.
 */
#include "core/log_format.h"
#include "logger/logger_test.h"

namespace logger {
namespace {

class bands : public logger_test {
protected:
    // The band's name stands in row 4, within the 18 cells from column 62.
    std::string band() const { return field(62, 4, 18); }
};

TEST_F(bands, each_keeps_its_own_log_mode_and_half_typed_qso)
{
    configure("QSOMODE=cw");
    install_log({{"DL1ABC", "JO62QM"}, {"G4XYZ", "IO91AA"}});
    start_logging();
    press(key::f7);
    type("OE3XY JN88AA 1230 ?G*\rdl1");
    // Holds the entered pieces of the QSO, the list's filter and the dl1 that has not been entered
    // yet; the return to this band must bring all of it back.
    const auto left = screen.text();

    press(key::ctrl_down);
    EXPECT_EQ(band(), "[1.3 GHz]");
    EXPECT_EQ(field(1, 4, 60), "DL1");
    // The mode comes from row 0 and the report and number from row 2. The number is 001 because
    // the second band's log is still empty, whatever the first one holds.
    EXPECT_EQ(screen.at(66, 0, 3) + screen.at(28, 2, 7), " CW599 001");
    // Completes the dl1 that came along from the other band, so that DL1ABC is logged.
    log_qso("abc 599001 JO62QM");
    EXPECT_EQ(on_disk(second_band).h.points, km("JO62QM"));

    // Letters not yet entered go along with a change of band, and log_qso() has used them up. They
    // are typed anew so that the screen can equal the one kept in left.
    type("dl1");
    press(key::ctrl_up);
    EXPECT_EQ(screen.text(), left);
    // With only two bands that can be read, the same key leads back to the second one, past the
    // lost band.
    press(key::ctrl_up);
    EXPECT_THAT(listed(), ElementsAre("DL1ABC"));
}

TEST_F(bands, a_complete_qso_must_be_saved_first)
{
    start_logging();
    type("DL1ABC 59001 JO62QM\r");
    for (const auto pressed : {key::f6, key::ctrl_up, key::ctrl_down}) {
        press(pressed);
        dismiss("The actual QSO has not been saved!");
        EXPECT_EQ(band(), "[144 MHz]");
    }
    // Enter saves the QSO, and from then on the band may be changed.
    type("\r");
    press(key::f6);
    // The list has 144 MHz, 432 MHz and 1.3 GHz, with the bar on the active band, so Up goes round
    // from the first to the last.
    press(key::up);
    type("\r");
    EXPECT_EQ(band(), "[1.3 GHz]");
}

TEST_F(bands, with_only_one_there_is_no_choice)
{
    // Replaces the contest's description before the start, leaving 144 MHz as its only band.
    files.write("LOGS/TEST.DES", "TITLE Field day\r\n144 MHz = TEST01\r\n");
    start_logging();
    type("DL1ABC 59001 JO62QM");
    const auto before = screen.text();
    for (const auto pressed : {key::f6, key::ctrl_up, key::ctrl_down}) {
        press(pressed);
        EXPECT_EQ(screen.text(), before);
    }
}

TEST_F(bands, a_lone_one_beside_lost_ones_lists_them_so_that_choosing_one_says_why)
{
    // The third band's file is missing anyway, so this leaves 144 MHz as the only band that can be
    // read.
    files.remove(second_band);
    start_logging();
    type("OE3XY");
    const auto before = screen.text();
    // Ctrl-Up and Ctrl-Down pass the lost ones by, and find no other band.
    for (const auto pressed : {key::ctrl_up, key::ctrl_down}) {
        press(pressed);
        EXPECT_EQ(screen.text(), before);
    }
    // F6 and the ninth entry of the menu must open the same list and end in the same message.
    for (const bool from_the_menu : {false, true}) {
        if (from_the_menu) {
            press(key::f10);
            press(key::down, 8);
            type("\r");
        } else {
            press(key::f6);
        }
        // Brackets round the name mark a band whose file could not be read.
        EXPECT_EQ(screen.at(60, 6, 16), "\u2588(432 MHz)     \u2588");
        EXPECT_EQ(screen.at(60, 7, 16), "\u2588(1.3 GHz)     \u2588");
        press(key::down);
        type("\r");
        dismiss("\\LOGS\\LOST.CNT not found!");
        EXPECT_EQ(screen.text(), before);
    }
    // The leading space ends the half-typed OE3XY, which thereby becomes a complete QSO. F6 then
    // objects to it, while Ctrl-Down still does nothing for want of another band.
    type(" 59001 JN88AA\r");
    press(key::f6);
    dismiss("The actual QSO has not been saved!");
    const auto complete = screen.text();
    press(key::ctrl_down);
    EXPECT_EQ(screen.text(), complete);
    type("\r");

    // The logger is not started again: choosing the band from the list must read its file anew.
    install_log({{"G4XYZ", "IO91AA"}}, second_band);
    press(key::f6), press(key::up);
    type("\r");
    EXPECT_EQ(band(), "[1.3 GHz]");
    EXPECT_THAT(listed(), ElementsAre("G4XYZ"));
    press(key::ctrl_down);
    EXPECT_EQ(band(), "[144 MHz]");
    EXPECT_THAT(listed(), ElementsAre("OE3XY"));
}

TEST_F(bands, one_whose_file_has_gone_or_is_damaged_is_said_and_the_active_band_stays)
{
    install_log({{"DL1ABC", "JO62QM"}});
    install_log({{"G4XYZ", "IO91AA"}}, second_band);
    const auto second_log = files.read(second_band);
    const auto overwrite = [this](const std::string& bytes) {
        // The bytes are captured by copy, as the parameter is gone when the loss is brought about.
        // The path is ignored because write() takes the name within the station.
        return [this, bytes](const std::string&) { files.write(second_band, bytes); };
    };
    constexpr auto no_contest_file = "\\LOGS\\TEST03.CNT is no contest file!";
    // Each loss happens while the logger is running. The entry with CNT2 has the right
    // identification but is one byte short of a header: 5 bytes and header_size - 6 more. The one
    // with CNT1 has its full length but another identification.
    const std::pair<std::function<void(const std::string&)>, const char*> losses[] = {
        {[](const std::string& path) { std::filesystem::remove(path); }, "\\LOGS\\TEST03.CNT not found!"},
        {[](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "\\LOGS\\TEST03.CNT cannot be read!"},
        {overwrite(""), no_contest_file},
        {overwrite("C"), no_contest_file},
        {overwrite(second_log.substr(0, core::header_size - 1)), no_contest_file},
        {overwrite("144 MHz = TEST01\r\n"), no_contest_file},
        {overwrite("CNT2\x1A" + std::string(core::header_size - 6, '\xFF')), no_contest_file},
        {overwrite("CNT1" + second_log.substr(4)), no_contest_file},
    };
    // Ctrl-Down and Ctrl-Up both arrive at the second band, because the lost one between is passed
    // by.
    const std::vector<std::vector<key>> ways{
        {key::ctrl_down}, {key::ctrl_up}, {key::f6, key::up, key::enter}};
    for (const auto& [lose, message] : losses) {
        for (const auto& way : ways) {
            // The round before may have left a directory under this name, which has to go before a
            // file can be written there.
            std::filesystem::remove(files.path(second_band));
            files.write(second_band, second_log);
            start_logging();
            type("OE3XY");
            const auto before = screen.text();
            lose(files.path(second_band));
            for (const auto pressed : way)
                press(pressed);
            dismiss(message);
            EXPECT_EQ(screen.text(), before);
        }
    }
    // The half-typed OE3XY has outlived the refused change. Completed, it joins the one installed
    // QSO in the first band's log.
    log_qso(" 59001 JN88AA");
    EXPECT_THAT(on_disk().qsos, testing::SizeIs(2));

    // The same running logger must take the band once its file is whole again.
    std::filesystem::remove(files.path(second_band));
    files.write(second_band, second_log);
    press(key::ctrl_down);
    EXPECT_THAT(listed(), ElementsAre("G4XYZ"));
}

TEST_F(bands, one_that_could_not_be_read_at_the_start_is_said_so_and_taken_once_it_can)
{
    constexpr auto lost_band = "LOGS/LOST.CNT";
    const std::pair<std::function<void()>, const char*> losses[] = {
        {[] {}, "\\LOGS\\LOST.CNT not found!"},
        {[&] { std::filesystem::create_directory(files.path(lost_band)); },
         "\\LOGS\\LOST.CNT cannot be read!"},
        {[&] { files.write(lost_band, "C"); }, "\\LOGS\\LOST.CNT is no contest file!"},
    };
    for (const auto& [lose, message] : losses) {
        std::filesystem::remove_all(files.path(lost_band));
        // Here the loss comes before the start, so the band is already marked in the list.
        lose();
        start_logging();
        type("OE3XY");
        const auto before = screen.text();
        press(key::f6);
        EXPECT_EQ(screen.at(60, 6, 16), "\u2588(432 MHz)     \u2588");
        press(key::down);
        type("\r");
        dismiss(message);
        EXPECT_EQ(screen.text(), before);
    }

    std::filesystem::remove_all(files.path(lost_band));
    install_log({{"DL1ABC", "JO62QM"}, {"G4XYZ", "IO91AA"}}, lost_band);
    press(key::f6), press(key::down);
    type("\r");
    EXPECT_EQ(band(), "[432 MHz]");
    EXPECT_THAT(listed(), ElementsAre("DL1ABC", "G4XYZ"));
    // Two countries and two squares, counted from the log that has only now been read.
    EXPECT_THAT(screen.row(0), HasSubstr("C: 2/SQ: 2 "));
    log_qso("OE3XY 59001 JN88AA");
    EXPECT_THAT(on_disk(lost_band).qsos, testing::SizeIs(3));
}

TEST_F(bands, one_whose_header_disagrees_with_its_records_is_mended_as_a_start_would)
{
    install_log({{"DL1ABC", "JO62QM"}});
    const std::vector<support::worked> stations{{"G4XYZ", "IO91AA"}, {"OE3XY", "JN88AA"}};
    const auto log = support::sample_log(stations);
    // A crash between record and header, and a header whose every number is as large as it can be.
    const auto lagging = support::sample_log({stations.front()}).h;
    auto largest = log.h;
    // The fields are filled to their limits, so that adding to them instead of counting afresh
    // would overflow or give wrong sums.
    largest.qso_cnt = largest.invalid = largest.ODX = largest.average = 0xFFFF;
    largest.countries = largest.unknown_pref = largest.squares = 0xFF;
    largest.points = 0xFFFF'FFFF;
    const struct {
        std::string file;
        std::optional<core::header> mended;
    } cases[] = {
        {core::log_bytes(lagging, log.qsos), log.h},
        {core::log_bytes(largest, log.qsos), log.h},
        // Nothing but the identification makes sense, and a start takes it all the same.
        {"CNT2\x1A" + std::string(core::header_size - 5 + 2 * core::record_size, '\xFF'), std::nullopt},
    };
    for (const auto& [file, mended] : cases) {
        start_logging();
        // Written after the start, so that it is the change of band that meets the damaged file.
        files.write(second_band, file);
        press(key::ctrl_down);
        EXPECT_EQ(band(), "[1.3 GHz]");
        const auto switched = screen.text();
        const auto written = files.read(second_band);
        if (mended) {
            EXPECT_THAT(listed(), ElementsAre("G4XYZ", "OE3XY"));
            EXPECT_EQ(on_disk(second_band).h, *mended);
            // The mended header is the one that the logger has left there.
            log_qso("DL1ABC 59001 JO62QM");
            EXPECT_THAT(on_disk(second_band).qsos, testing::SizeIs(3));
            files.write(second_band, written);
        }

        // The same file again, now before the start. Both ways must end in the same screen and in
        // the same bytes on disk, which is also the only demand on the case without a mended
        // header.
        files.write(second_band, file);
        start_logging();
        press(key::ctrl_down);
        EXPECT_EQ(screen.text(), switched);
        EXPECT_EQ(files.read(second_band), written);
    }
}

TEST_F(bands, one_whose_file_goes_away_loses_no_record)
{
    install_log({{"DL1ABC", "JO62QM"}}, second_band);
    start_logging();
    press(key::ctrl_down);
    files.remove(second_band);
    log_qso("DL1ABC 59001 JO62QM");
    dismiss("TEST03.CNT cannot be written!");

    install_log({{"DL1ABC", "JO62QM"}}, second_band);
    // The QSO that could not be written is still in its fields, so another Enter saves it after
    // the record already in the file.
    type("\r");
    EXPECT_EQ(files.read(second_band),
              support::file_of(support::sample_log({{"DL1ABC", "JO62QM"}, {"DL1ABC", "JO62QM"}})));
}

} // namespace
} // namespace logger
