/*
 * Works through the list editor: moving the bar, deleting and restoring QSOs, and changing them in
 * the dialog. Most tests install a log, open the editor on one QSO with select(), press keys, and
 * then compare both the screen and the log read back from disk. A change has to reach the two
 * together or neither of them. The later tests spoil the file behind the running logger, to
 * separate changes from outside that must stop a correction from those that must not.
 */
#include "core/contest_file.h"
#include "core/log_format.h"
#include "logger/logger_test.h"

namespace logger {
namespace {

class list_editor : public logger_test {
protected:
    /// The number of the QSO under the bar, and its row.
    std::pair<int, int> bar() const
    {
        // The bar is known by its colour in column 46. Without a bar the result is 0 and 0, which
        // tests use to see that the editor is closed.
        for (int y = 9; y < services::lastline; ++y)
            if (screen.attribute(46, y) == services::invcol)
                return {core::to_number(screen.at(23, y, 4)), y};
        return {};
    }

    // The third station repeats the first callsign with /P, so it is a dupe: this log starts with
    // one invalid QSO and three that score.
    const std::vector<support::worked> stations{
        {"DL1ABC", "JO62QM"}, {"OE/DK2XY", "JN78DD"}, {"DL1ABC/P", "JO40AA"}, {"G4XYZ", "IO91AA"}};
};

TEST_F(list_editor, browsing_keeps_one_qso_between_the_bar_and_the_edge)
{
    // With 15 rows from 9 to 23, the bar stops in row 10 or 22 and the list moves instead, until
    // the list's own end lets it reach the edge. A page is 14 QSOs. Page-Down from number 1 puts
    // 15 in the top row and the bar on 16 below it; the next one stops the list at 26 to 40, so 30
    // stands in row 13.
    const struct {
        key pressed;
        int times;
        int number;
        int row;
    } steps[] = {
        {key::down, 1, 40, 23},      {key::up, 13, 27, 10},       {key::up, 1, 26, 10},
        {key::down, 12, 38, 22},     {key::down, 1, 39, 22},      {key::end, 1, 40, 23},
        {key::page_up, 1, 26, 22},   {key::page_up, 1, 12, 20},   {key::page_up, 2, 1, 9},
        {key::page_down, 1, 16, 10}, {key::page_down, 1, 30, 13}, {key::home, 1, 1, 9},
    };
    install_log(support::many_stations(40));
    start_logging();
    press(key::f9);
    for (const auto& [pressed, times, number, row] : steps) {
        press(pressed, times);
        EXPECT_EQ(bar(), std::pair(number, row));
    }
    // One refusal comes from the first Down, already on the last QSO, the other from the second of
    // the two Page-Ups that end on number 1.
    EXPECT_THAT(tones, ElementsAre(refusal, refusal));

    type("\x1B");
    EXPECT_EQ(bar(), std::pair(0, 0));
    EXPECT_EQ(screen.at(24, 23, 3), "040");
}

TEST_F(list_editor, fills_a_screen_of_any_height_and_a_short_log_sits_at_the_bottom)
{
    // The list ends in the last row but one, counted from 0 as rows - 2. Three QSOs on 50 rows
    // therefore take rows 46 to 48.
    for (const auto& [rows, qsos, top] : {std::array{24, 40, 9}, {50, 60, 9}, {50, 3, 46}}) {
        stop();
        set_adapter(platform::adapter_kind::text_only, {.rows = rows});
        install_log(support::many_stations(static_cast<std::size_t>(qsos)));
        select(0);
        EXPECT_EQ(bar(), std::pair(1, top));
        press(key::page_down, 9);
        EXPECT_EQ(bar(), std::pair(qsos, rows - 2));
    }
}

TEST_F(list_editor, help_and_map_come_and_go_and_the_typed_line_is_taken_afterwards)
{
    install_log(stations);
    start_logging();
    type("OE3XY");
    press(key::f9);
    const auto before = platform::video();
    press(key::f1);
    EXPECT_EQ(screen.row(18), "  Page-Up/Page-Down     - Browse through the QSO-list");
    // The x must leave the help open. If it closed it, Esc would end the editor and the screen
    // would differ from the one before.
    type("x\x1B");
    press(key::f4);
    EXPECT_TRUE(screen.is_graphic());
    type("x");
    EXPECT_EQ(platform::video(), before);

    press(key::alt_x);
    type("n");
    // Enter was not pressed on this callsign before F9; it is evaluated once the editor is left.
    EXPECT_EQ(call_field(), "OE3XY");
}

TEST_F(list_editor, del_takes_the_points_away_and_gives_them_back)
{
    install_log(stations);
    const auto logged = on_disk();
    select(1);
    press(key::del);
    dismiss("Treat QSO as invalid again?");
    auto log = on_disk();
    // Direction 361 stands for none, as no bearing goes beyond 360.
    EXPECT_EQ(std::pair(log.qsos[1].points, log.qsos[1].direction),
              (std::pair<std::uint16_t, std::uint16_t>(0, 361)));
    EXPECT_EQ(log.h.invalid, 2);
    EXPECT_EQ(log.h.points, km("JO62QM") + km("IO91AA"));
    // The dupe and the QSO just made invalid don't count, so the points are shared between two
    // QSOs.
    EXPECT_EQ(log.h.average, log.h.points / 2);
    EXPECT_THAT(screen.row(6), HasSubstr("ODX (G4XYZ)"));
    EXPECT_EQ(screen.at(48, 0, 10), "C: 2/SQ: 2");

    press(key::del);
    dismiss("Treat this QSO as valid again?");
    dismiss("This QSO is valid again!");
    log = on_disk();
    EXPECT_EQ(log.qsos, logged.qsos);
    EXPECT_EQ(log.h.points, logged.h.points);
    EXPECT_EQ(screen.at(48, 0, 10), "C: 3/SQ: 3") << "OE/DK2XY counts for Austria";

    press(key::down);
    press(key::del);
    type("y");
    // Del can't give points to a QSO whose callsign was logged before, and the record stays as it
    // was.
    dismiss("This QSO is a dupe!");
    EXPECT_EQ(on_disk().qsos, logged.qsos);
}

TEST_F(list_editor, del_deletes_the_newest_qso_and_with_the_last_the_editor_ends)
{
    install_log(stations);
    select(3);
    press(key::del);
    type("n");
    // In the loop body left is already one less, so it runs from 3 to 0 and is the number of QSOs
    // that remain. The newest QSO is removed from the file, not just marked, though the question
    // is the same. At 0 the bar is gone, and bar() gives 0 for that.
    for (std::size_t left = stations.size(); left-- > 0;) {
        press(key::del);
        dismiss("Treat QSO as invalid again?");
        EXPECT_EQ(on_disk().qsos.size(), left);
        EXPECT_EQ(bar().first, left);
    }
    EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log({})));

    log_qso("DL1ABC 59001 JO62QM");
    // Numbers start again at 1 after the log was emptied, or the file would not match byte for
    // byte.
    EXPECT_EQ(files.read(first_band), support::file_of(support::sample_log({stations.front()})));
}

TEST_F(list_editor, the_dialog_changes_every_field_of_a_record_where_it_lies)
{
    auto log = support::sample_log(stations);
    // The number differs from the position, so the dialog must take 004 from the record and the
    // change must keep it.
    log.qsos[1].nr = 4;
    files.write(first_band, support::file_of(log));
    select(1);
    type("\r");
    EXPECT_EQ(screen.at(12, 8, 34), "Time: 14:00   Call: OE/DK2XY      ");
    EXPECT_EQ(screen.at(12, 10, 54), "RST snd: 59  004   RST rec: 59 001    Locator: JN78DD ");
    type("\x1B");

    edit({"9:5", "g4abc-p", "55", "57 12", "jo32ab"});
    // The callsign is kept both bare and with its suffix, and the minus was typed as a slash. The
    // received report is taken as typed and set to the right: 57 12 doesn't become 57 012.
    log.qsos[1] = {9, 5, 4, "G4ABC", "G4ABC/P", "JO32AB", "  57 12", " 55", 111, 0};
    EXPECT_EQ(on_disk().qsos, log.qsos);
    EXPECT_EQ(on_disk().h.points, km("JO62QM") + 111 + km("IO91AA"));
    // Austria goes and a second G station comes, so two countries remain, while JO32 takes the
    // place of JN78 among the squares.
    EXPECT_EQ(screen.at(48, 0, 10), "C: 2/SQ: 3");
    EXPECT_EQ(screen.at(0, 21, 47), "09:05│G4ABC/P      │ 55 004│  57 12│JO32AB│ 111");
}

TEST_F(list_editor, a_new_callsign_or_locator_decides_whether_the_qso_scores)
{
    constexpr auto now_dupe = "Callsign has already been logged and will count 0 points!";
    // A warning is expected just where scoring changes. G4XYZ turned into DL1ABC becomes the
    // second invalid QSO, and DL1ABC/P turned into DL9NEW leaves none. DL1ABC/M is still a dupe,
    // so nothing is asked. The last case keeps the first DL1ABC, which must not be taken for a
    // dupe of itself or of the later one.
    const struct {
        int index;
        const char* call;
        const char* locator;
        const char* warning;
        int points;
        int invalid;
    } cases[] = {
        {3, "dl1abc", "jo32ab", now_dupe, 0, 2},
        {2, "dl9new", "", "QSO now valid, will be counted!", km("JO40AA"), 0},
        {2, "dl1abc/m", "", nullptr, 0, 1},
        {2, "", "jo32ab", nullptr, 0, 1},
        {0, "", "jo32ab", nullptr, 111, 1},
    };
    for (const auto& [index, call, locator, warning, points, invalid] : cases) {
        install_log(stations);
        const auto before = files.read(first_band);
        select(index);
        // The first attempt is broken off at the warning and must leave the file alone. The second
        // confirms it.
        if (warning != nullptr) {
            edit({"", call, "", "", locator});
            type("a");
            EXPECT_EQ(files.read(first_band), before);
        }
        edit({"", call, "", "", locator});
        if (warning != nullptr)
            dismiss(warning);
        EXPECT_NE(files.read(first_band), before);
        EXPECT_EQ(on_disk().qsos[index].points, points) << call << locator;
        EXPECT_EQ(on_disk().h.invalid, invalid) << call << locator;
    }
}

TEST_F(list_editor, a_field_that_makes_no_sense_changes_nothing)
{
    install_log(stations);
    const auto before = files.read(first_band);
    select(0);
    // A text of x and backspace empties the field, since edit() passes over an empty text and
    // would leave the old report there.
    for (const auto& [index, text] :
         {std::pair{0, "25:00"}, {1, "dl1"}, {2, "99"}, {3, "x\b"}, {4, "zz11aa"}}) {
        // Made anew in each round, so that one field at a time is wrong.
        std::array<std::string, 5> texts;
        texts[index] = text;
        edit(texts);
        dismiss("Invalid input");
    }
    EXPECT_EQ(files.read(first_band), before);
}

TEST_F(list_editor, a_change_that_cannot_be_written_is_not_made)
{
    // These are the three ways to change the file: rewriting a record, taking its points away and
    // removing the newest one.
    const std::pair<int, std::function<void()>> changes[] = {
        {1,
         [&] {
             edit({"", "g4abc", "", "", "jo32ab"});
         }},
        {1, [&] { press(key::del), type("y"); }},
        {3, [&] { press(key::del), type("y"); }},
    };
    install_log(stations);
    for (const auto& [index, change] : changes) {
        select(index);
        // Taken before the failure is set up, because screen and file must both return to this
        // state after the message.
        const auto before = std::pair(screen.text(), files.read(first_band));
        disk.fail_once(disk_call::sync);
        change();
        dismiss("TEST01.CNT cannot be written!");
        EXPECT_EQ(std::pair(screen.text(), files.read(first_band)), before);
    }
}

TEST_F(list_editor, a_log_changed_from_outside_takes_no_correction_as_it_takes_no_qso)
{
    install_log(stations);
    const auto logged = files.read(first_band);
    const auto other = support::file_of(support::sample_log({stations.front()}));
    auto longer = support::sample_log(support::many_stations(8));
    longer.h.desc = "Another band";
    auto one_more = stations;
    one_more.push_back({"OK1ABC", "JN79AA"});
    auto other_points = support::log_in(logged);
    ++other_points.h.points;
    const auto as_left = support::log_in(logged);
    auto written_over = as_left;
    written_over.qsos[2].call = "DL1ABD/P";
    // The bytes of one record alone: a log with one QSO is built and its header cut off.
    const auto appended =
        core::log_bytes(as_left.h, std::array{as_left.qsos.front()}).substr(core::header_size);
    // Some of these change the length, some the header, and some just the records. The last two
    // keep the header the logger knows, so comparing headers isn't enough: one is longer by a
    // record, the other has the same length and one different letter.
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"cut in a record", [&] { files.write(first_band, logged.substr(0, logged.size() - 20)); }},
        {"header only", [&] { files.write(first_band, logged.substr(0, core::header_size)); }},
        {"removed", [&] { files.remove(first_band); }},
        {"directory",
         [&] {
             files.remove(first_band);
             std::filesystem::create_directory(files.path(first_band));
         }},
        {"another band's log", [&] { files.write(first_band, other); }},
        {"another band's longer log", [&] { files.write(first_band, support::file_of(longer)); }},
        {"one more qso from outside",
         [&] { files.write(first_band, support::file_of(support::sample_log(one_more))); }},
        {"other points only", [&] { files.write(first_band, support::file_of(other_points)); }},
        {"a record appended under the same header", [&] { files.write(first_band, logged + appended); }},
        {"a record written over under the same header",
         [&] { files.write(first_band, core::log_bytes(as_left.h, written_over.qsos)); }},
    };
    const std::pair<int, std::function<void()>> changes[] = {
        {1,
         [&] {
             edit({"", "g4abc", "", "", "jo32ab"});
         }},
        {1, [&] { press(key::del), type("y"); }},
        {3, [&] { press(key::del), type("y"); }},
    };
    for (const auto& [kind, spoil] : spoilers) {
        for (const auto& [index, change] : changes) {
            // The directory put in place of the log would keep the next log from being written
            // there.
            std::filesystem::remove_all(files.path(first_band));
            install_log(stations);
            select(index);
            spoil();
            // Taken after the spoiling: the refused change must leave the foreign content, and the
            // other files, as found.
            const auto before = std::pair(screen.text(), files.snapshot());
            change();
            dismiss("TEST01.CNT cannot be written!");
            EXPECT_EQ(std::pair(screen.text(), files.snapshot()), before) << kind << " " << index;
        }
        press(key::esc);
        // A new QSO is refused for the same reason as a correction.
        log_qso("G4ABC 59001 IO70AA");
        dismiss("TEST01.CNT cannot be written!");
    }
}

TEST_F(list_editor, counts_that_another_program_s_load_repairs_leave_the_log_to_the_logger)
{
    // What every job of RESOLVA does to the band while the logger holds it.
    const auto load_elsewhere = [&] {
        core::band_log loaded{.countries = core::load_prefixes().value()};
        EXPECT_EQ(core::open_contest_file(first_band, loaded), core::load_result::ok);
        return loaded.h;
    };
    // Tells that the last change was accepted: no message stands in row 8 and the file holds the
    // expected number of QSOs.
    const auto taken = [&](std::size_t qsos) {
        EXPECT_THAT(screen.row(8), Not(HasSubstr("cannot be written!")));
        EXPECT_THAT(on_disk().qsos, testing::SizeIs(qsos));
    };
    install_log(stations);
    select(1);
    // Making the OE station invalid leaves the logger with two countries that score while the log
    // still holds three, so the load has something to correct.
    press(key::del), type("y");
    press(key::esc);
    // The logger counts the countries of the QSOs that score, the load those of all.
    const auto repaired = load_elsewhere();
    EXPECT_EQ(on_disk().h.countries, 3);
    EXPECT_EQ(repaired.countries, 3);

    log_qso("OK1ABC 59001 JN79AA");
    taken(5);
    // Repeated before each kind of change, so that each meets a file whose counts may have been
    // rewritten since the logger last saved it.
    load_elsewhere();
    press(key::f9), press(key::home), press(key::down);
    press(key::del), type("y");
    dismiss("This QSO is valid again!");
    taken(5);
    EXPECT_EQ(on_disk().qsos[1].points, km("JN78DD"));
    load_elsewhere();
    press(key::end), press(key::del), type("y");
    taken(4);
    load_elsewhere();
    press(key::home);
    edit({"", "g4abc", "", "", ""});
    taken(4);
    EXPECT_EQ(on_disk().qsos[0].call, "G4ABC");
    press(key::esc);

    load_elsewhere();
    // Leaves the band and comes back, so the next load meets a log that the logger has opened a
    // second time.
    press(key::ctrl_down), press(key::ctrl_up);
    load_elsewhere();
    log_qso("OK1ABC 59001 JN79AA");
    taken(5);
    EXPECT_EQ(listed().back(), "OK1ABC");
    EXPECT_EQ(support::log_in(files.read(first_band)).qsos, on_disk().qsos);
}

TEST_F(list_editor, a_log_beyond_the_count_is_shown_and_never_changed)
{
    const auto overfull = support::overfull_file_of(support::sample_log(stations));
    files.write(first_band, overfull);
    // Hides the tone of the same name within this test.
    const auto refusal = "TEST01.CNT holds more than 65535 QSOs and can't be changed!";
    // start_logging() won't do here, as it expects the welcome first and the refusal comes before
    // it.
    launch();
    dismiss(refusal);
    dismiss("Tarvolin v1.60");
    log_qso("G4ABC 59001 IO70AA");
    dismiss(refusal);
    // The refused QSO stays in the entry fields, complete and ready.
    EXPECT_TRUE(ready_to_save());

    const std::pair<key, std::function<void()>> changes[] = {
        {key::home,
         [&] {
             edit({"", "g4abc", "", "", "jo32ab"});
         }},
        {key::home, [&] { press(key::del), type("y"); }},
        {key::end, [&] { press(key::del), type("y"); }},
    };
    press(key::f9);
    press(key::home);
    EXPECT_EQ(listed().at(1), "OE/DK2XY");
    // Covers a correction, a loss of points and a removal; each is refused with the screen
    // unchanged, and the file is compared once at the end.
    for (const auto& [place, change] : changes) {
        press(place);
        const auto before = screen.text();
        change();
        dismiss(refusal);
        EXPECT_EQ(screen.text(), before);
    }
    EXPECT_EQ(files.read(first_band), overfull);
}

} // namespace
} // namespace logger
