/*
 * Checks rotor output, screen dumps and print jobs against recorded data lines, disk files, a pipe
 * and pseudo-terminals. The variables TARVOLIN_LPT1 to TARVOLIN_LPT3 say where a port leads; where
 * a test sets none for LPT1, its output is looked for in LPT1.PRN. Faults come in through the
 * pointers in platform::pc(): a test puts its own disk or clock there, which then acts in the
 * middle of a pio call. In the slow_printer tests time passes only when the code under test
 * sleeps, and each sleep lets the far end read, let go of a lock or disappear.
 */
#include "core/bytes.h"
#include "platform/file.h"
#include "platform/printer_line.h"
#include "services/canvas.h"
#include "services/egavga.h"
#include "services/pio.h"
#include "support/pc_test.h"
#include "support/scoped_variable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

namespace services {
namespace {

using namespace std::string_literals;
using platform::adapter_kind;
using support::scoped_variable;
using pio = support::pc_test;

/// What a shift register holds that takes D0 at every rising edge of D1.
std::string bits_clocked_in(const std::vector<std::uint8_t>& states)
{
    // A bit takes three states: the data with the clock low, the same data with D1 high, and the
    // clock low again. A 1 is therefore 1, 3, 1 and a 0 is 0, 2, 0, so the states 0, 2, 0, 1, 3, 1
    // give "01". One or two states left over at the end are ignored.
    std::string bits;
    for (std::size_t i = 0; i + 2 < states.size(); i += 3) {
        // The comparison with 2 also keeps the index into "01" in range.
        const bool is_clean_pulse =
            states[i] < 2 && states[i + 1] == states[i] + 2 && states[i + 2] == states[i];
        bits += is_clean_pulse ? "01"[states[i]] : '?';
    }
    return bits;
}

TEST_F(pio, only_ports_that_lead_somewhere_are_found_and_pulled_low)
{
    // Four kinds of dead end: an empty name, a device that is not there, a file in a missing
    // directory, and a directory.
    for (const auto* nowhere : {"", "/dev/parport99", "NO/SUCH.PRN", "."}) {
        const scoped_variable lpt2("TARVOLIN_LPT2", nowhere);
        const scoped_variable lpt3("TARVOLIN_LPT3", "/dev/null");
        line_states.clear();
        pio_init();
        EXPECT_THAT(pio_port, ElementsAre(0x378, 0, 0x3BC)) << nowhere;
        // One 0 goes to each port that was found. LPT2 must have no entry at all, not even an
        // empty one.
        EXPECT_EQ(line_states, (decltype(line_states){{1, {0}}, {3, {0}}}));
    }
    // Looking for a port must not create the file it would print to.
    EXPECT_THAT(files.names(), IsEmpty());
}

TEST_F(pio, the_rotor_gets_its_bearing_from_the_end_stop_in_256ths)
{
    // The value sent is winkel minus ende, modulo 360, times 256 / 360 and cut to a whole number.
    // For 0 and 10 that is 350, then 248.9, then 248, which is 11111000. A full turn gives 0
    // again, not 256.
    const struct {
        int winkel;
        int ende;
        const char* bits;
    } cases[] = {{90, 0, "01000000"},  {0, 10, "11111000"},  {180, 180, "00000000"},
                 {359, 0, "11111111"}, {360, 0, "00000000"}, {2, 0, "00000001"}};
    pio_init();
    for (const auto& test : cases) {
        line_states.clear();
        EXPECT_TRUE(pio_rotor(1, test.winkel, test.ende));
        // Sixteen bits go out, highest first: eight zeros, then the bearing.
        EXPECT_EQ(bits_clocked_in(line_states[1]), "00000000"s + test.bits) << test.winkel;
    }
}

TEST_F(pio, a_port_that_is_not_there_fails_every_call)
{
    pio_init();
    // With graphics on, the screen dump has a picture to send and its failure is due to the port.
    const auto picture = initgraph();
    for (const int port : {-1, 0, 2, 4, 255}) {
        EXPECT_FALSE(pio_rotor(port, 90, 0));
        EXPECT_FALSE(pio_out_start(port));
        EXPECT_FALSE(pio_out(port, "x"));
        EXPECT_FALSE(pio_print_screen(port, 0));
    }
}

TEST_F(pio, a_file_has_no_lines_to_turn_a_rotor)
{
    // Takes the place of the recording lines, so that the call meets the real file behind LPT1.
    platform::data_lines real_lines;
    platform::pc().lines = &real_lines;
    files.write("LPT1.PRN", "");
    pio_init();
    EXPECT_FALSE(pio_rotor(1, 90, 0));
    EXPECT_EQ(files.read("LPT1.PRN"), "");
}

/// The pixels that a printer would blacken, turned back. Empty if the dump is not exactly of that form.
std::vector<bool> decode(std::string_view dump, std::string_view set_up, std::string_view pass)
{
    core::byte_reader printer(dump);
    // Row by row from the top, the same layout as the pixels it is compared with.
    std::vector<bool> dots(static_cast<std::size_t>(xmax + 1) * (ymax + 1));
    bool well_formed = printer.take(set_up.size()) == set_up;
    // One pass prints a strip eight pixels wide. With xmax at 639 the strips start at 0, 8 and so
    // on up to 632, which makes 80 passes.
    for (int x = 0; x < xmax; x += 8) {
        well_formed &= printer.take(pass.size()) == pass;
        // Within a strip there is one byte per row, from the bottom row up, and its highest bit is
        // the leftmost pixel: 0x80 sets column x, 0x01 sets column x + 7.
        for (int y = ymax; y >= 0; --y)
            for (int pins = printer.u8(), pin = 0; pin < 8; ++pin)
                dots[y * (xmax + 1) + x + pin] = (pins & 0x80 >> pin) != 0;
        well_formed &= printer.take(2) == "\r\n";
    }
    // Two bytes are asked for but one is expected, so the comparison also fails if anything
    // follows the last byte. The empty result can't equal a drawn picture.
    return well_formed && printer.take(2) == "\xFF" ? dots : std::vector<bool>{};
}

TEST_F(pio, a_dump_decodes_into_the_picture_that_was_drawn)
{
    // The pass command carries the number of rows. For type 0 it is two bytes, low one first: E0
    // 01 is 0x01E0, or 480. For types 1 and 7 it is written in decimal digits. The strings with a
    // zero byte need the s suffix, since without it they would end at that byte.
    const struct {
        adapter_kind adapter;
        bool svga;
        int printer_type;
        std::string set_up;
        std::string pass;
    } cases[] = {
        {adapter_kind::vga, false, 0, "\033A\x08", "\033*\x00\xE0\x01"s},
        {adapter_kind::vga, true, 0, "\033A\x08", "\033*\x04\x58\x02"},
        {adapter_kind::ega, false, 0, "\033A\x08", "\033*\x00\x5E\x01"s},
        {adapter_kind::vga, false, 1, "\033*r0A\033*t75R\033*r639S", "\033*b480W"},
        {adapter_kind::vga, true, 7, "\033*r0A\033*t100R\033*r799S", "\033*b600W"},
    };
    for (const auto& test : cases) {
        set_adapter(test.adapter);
        if (test.svga)
            patch_driver(0x6A);
        auto picture = initgraph();
        // The diagonal runs through two opposite corners, and the text is not symmetrical, so a
        // dump that is shifted or mirrored does not match.
        picture.line(0, 0, xmax, ymax);
        picture.setcolor(color::darkgray);
        picture.circle(200, 100, 90);
        picture.outtextxy(3, ymax - 7, "JO62QM");

        // Jobs are added to the end of the file, so the dump of the case before has to go first.
        files.remove("LPT1.PRN");
        ASSERT_TRUE(pio_print_screen(1, test.printer_type));
        const auto& drawn = platform::video().graphics->pixels;
        // The conversion to bool makes every colour but 0 a black dot, darkgray included.
        EXPECT_TRUE(decode(files.read("LPT1.PRN"), test.set_up, test.pass) ==
                    std::vector<bool>(drawn.begin(), drawn.end()))
            << &test - cases;
    }
}

TEST_F(pio, other_adapters_send_nothing)
{
    set_adapter(adapter_kind::hercules);
    // An adapter without a dump counts as success, and the printer file is not even created.
    EXPECT_TRUE(pio_print_screen(1, 0));
    EXPECT_FALSE(files.exists("LPT1.PRN"));
}

TEST_F(pio, a_dump_that_was_not_written_whole_has_failed)
{
    const auto picture = initgraph();
    disk.fail_once(support::fake_disk::call::write);
    EXPECT_FALSE(pio_print_screen(1, 0));

    // Every write to this device fails for lack of space, so here the error comes from the system
    // and not from the fake disk.
    const scoped_variable lpt1("TARVOLIN_LPT1", "/dev/full");
    EXPECT_FALSE(pio_print_screen(1, 0));
}

TEST_F(pio, a_job_that_fails_leaves_the_file_as_it_was_or_the_box_says_that_it_could_not)
{
    using call = support::fake_disk::call;
    const std::string job(1000, 'x');
    const auto plain = "Can't print on LPT1!";
    const auto left = "Can't print on LPT1! Part of it stays in the file.";
    // In before and after, nullptr and nullopt stand for a file that does not exist, which is not
    // the same as an empty one: a failed job must remove a file it created itself.
    const struct {
        const char* before;
        call failing;
        bool cutting_off_fails;
        std::optional<std::string> after;
        const char* said;
    } cases[] = {
        {"earlier", call::write, false, "earlier", plain},
        {nullptr, call::write, false, std::nullopt, plain},
        // Quotas and network file systems tell of a full disk only here.
        {"earlier", call::sync, false, "earlier", plain},
        {nullptr, call::sync, false, std::nullopt, plain},
        {"earlier", call::close, false, "earlier", plain},
        // The file is opened (a new one with one call, one that is there with two), then written, then cut
        // back or removed.
        {"earlier", call::write, true, "earlier" + job.substr(0, 500), left},
        {nullptr, call::write, true, job.substr(0, 500), left},
    };
    for (const auto& test : cases) {
        const auto index = &test - cases;
        if (test.before)
            files.write("LPT1.PRN", test.before);
        else
            files.remove("LPT1.PRN");
        // The number is how many calls still succeed. Opening then works, while the write and the
        // cutting back after it both fail, which leaves the first 500 of the 1000 bytes in the
        // file.
        if (test.cutting_off_fails)
            disk.fail_from(call::any, test.before ? 2 : 1);
        else
            disk.fail_once(test.failing);
        const auto printed = pio_out(1, job);
        EXPECT_FALSE(printed) << index;
        // Shows that the planned fault was really met and the job did not fail for some other
        // reason.
        EXPECT_TRUE(disk.has_failed()) << index;
        disk.mend();
        EXPECT_EQ(files.exists("LPT1.PRN") ? std::optional(files.read("LPT1.PRN")) : std::nullopt, test.after)
            << index;
        start([&] { printer_error_box(1, printed); });
        EXPECT_THAT(screen.text(), HasSubstr(test.said)) << index;
        // The short message is the beginning of the long one, so finding it does not prove that
        // the second sentence is absent.
        if (!test.cutting_off_fails) {
            EXPECT_THAT(screen.text(), Not(HasSubstr("stays"))) << index;
        }
        stop();
    }
    files.write("LPT1.PRN", "");
    // Forgets the calls of the failed jobs, so that the check below is about this job alone.
    disk.forget_calls();
    const auto printed = pio_out(1, job);
    EXPECT_TRUE(printed);
    EXPECT_FALSE(printed.part_left_in_file);
    EXPECT_TRUE(disk.is_synced());
}

/// Another program's doing at the printer file while a job is added to it, which then fails halfway.
class meddled_disk final : public platform::disk_drive {
public:
    explicit meddled_disk(std::function<void()> meddle) : meddle_(std::move(meddle)) {}

    // Half of the bytes really reach the file before the other program acts, and the caller then
    // sees a plain failure. It has to find out by itself what has become of the file.
    bool write(int descriptor, std::int64_t offset, std::string_view bytes) override
    {
        (void)disk_drive::write(descriptor, offset, bytes.substr(0, bytes.size() / 2));
        meddle_();
        return false;
    }

private:
    std::function<void()> meddle_;
};

TEST_F(pio, a_failed_job_is_taken_off_only_the_file_it_went_to_and_only_if_nothing_followed_it)
{
    const std::string job(1000, 'x');
    // After the torn write the third file holds 7 + 500 bytes, and "theirs" makes it 513. Cutting
    // it back to 7 would destroy the other program's text, so the part has to stay and be
    // reported. In the first two cases the torn part went away with the old file, and nothing is
    // left to report.
    const struct {
        const char* before;
        std::function<void()> meddle;
        std::string after;
        bool part_left;
    } cases[] = {
        // Another program made a file of that name meanwhile; the one the job went to is gone.
        {nullptr,
         [&] {
             files.remove("LPT1.PRN");
             files.write("LPT1.PRN", "theirs");
         },
         "theirs", false},
        {"earlier",
         [&] {
             files.write("OTHER", "theirs");
             std::filesystem::rename(files.path("OTHER"), files.path("LPT1.PRN"));
         },
         "theirs", false},
        // Another program added its own behind the torn job.
        {"earlier", [&] { std::ofstream(files.path("LPT1.PRN"), std::ios::app) << "theirs"; },
         "earlier" + job.substr(0, 500) + "theirs", true},
    };
    for (const auto& test : cases) {
        const auto index = &test - cases;
        if (test.before)
            files.write("LPT1.PRN", test.before);
        else
            files.remove("LPT1.PRN");
        meddled_disk meddled(test.meddle);
        platform::pc().disk = &meddled;
        const auto printed = pio_out(1, job);
        // The fixture's disk goes back before meddled is destroyed at the end of the round.
        platform::pc().disk = &disk;
        EXPECT_FALSE(printed) << index;
        EXPECT_EQ(printed.part_left_in_file, test.part_left) << index;
        EXPECT_EQ(files.read("LPT1.PRN"), test.after) << index;
    }
}

TEST_F(pio, a_port_that_leads_to_a_data_file_or_a_program_is_not_printed_on)
{
    namespace fs = std::filesystem;
    const auto picture = initgraph();
    files.write("LOGS/SAMPLE01.CNT", "CNT2 a log");
    files.write("CONFIG.QX", "SOUND=2\r\n");
    files.write("LOGS/SAMPLE.DES", "144 MHz = SAMPLE01\r\n");
    files.write("TARVOLIN", "\177ELF a program");
    files.write("LOGS/SAMPLE01.DAT", "Field day\r\n");
    files.write("ALARM.WAV", "RIFF");
    files.write("NOTES.TXT", "earlier\n");
    const auto kept = files.snapshot();
    // Without lpt1 the default name LPT1.PRN is itself the link. With lpt1 alone the variable
    // names the data file directly, and with both it names a link to one.
    const struct {
        const char* lpt1;
        const char* link_to;
    } cases[] = {
        {nullptr, "LOGS/SAMPLE01.CNT"}, {nullptr, "CONFIG.QX"}, {nullptr, "TARVOLIN"},
        {"LOGS/SAMPLE.DES", nullptr},   {"CONFIG.QX", nullptr}, {"PRINTS", "LOGS/SAMPLE01.CNT"},
        {nullptr, "LOGS/SAMPLE01.DAT"}, {"ALARM.WAV", nullptr},
    };
    for (const auto& test : cases) {
        const auto name = test.lpt1 ? test.lpt1 : "LPT1.PRN";
        // Lives for one round, so the next case without a name gets the default port again.
        std::optional<scoped_variable> lpt1;
        if (test.lpt1)
            lpt1.emplace("TARVOLIN_LPT1", name);
        if (test.link_to)
            fs::create_symlink(files.path(test.link_to), files.path(name));
        EXPECT_FALSE(platform::port_exists(1)) << name;
        EXPECT_FALSE(pio_print_screen(1, 0)) << name;
        EXPECT_FALSE(pio_out(1, "x")) << name;
        if (test.link_to)
            fs::remove(files.path(name));
        // The link is removed first because the snapshot was taken without it. What remains must
        // be equal, so a refusal may neither change a file nor leave a new one.
        EXPECT_EQ(files.snapshot(), kept) << name;
    }

    // Any other file is printed on, through a link too.
    fs::create_symlink(files.path("NOTES.TXT"), files.path("LPT1.PRN"));
    EXPECT_TRUE(pio_out(1, "printed\n"));
    EXPECT_EQ(files.read("NOTES.TXT"), "earlier\nprinted\n");
}

/// Another program's doing at the printer file after the port was judged and before the file is opened.
class opening_disk final : public platform::disk_drive {
public:
    explicit opening_disk(std::function<void()> meddle) : meddle_(std::move(meddle)) {}

    int open(const std::string& path, int flags) override
    {
        // The action is cleared before it runs, so it happens at the first open only and later
        // opens pass straight through.
        if (meddle_)
            std::exchange(meddle_, nullptr)();
        return disk_drive::open(path, flags);
    }

private:
    std::function<void()> meddle_;
};

TEST_F(pio, a_port_is_judged_by_the_file_that_is_opened_and_a_link_put_there_meanwhile_is_not_followed)
{
    namespace fs = std::filesystem;
    files.write("LOGS/SAMPLE01.CNT", "CNT2 a log");
    files.write("TARVOLIN", "\177ELF a program");
    const auto notes = files.path("NOTES.TXT");
    // The first swap puts a link in place of the file, the second a regular file with the
    // program's contents. Refusing links is not enough for the second: the file that was opened
    // has to be judged too.
    const std::function<void()> meddles[] = {
        [&] {
            fs::remove(notes);
            fs::create_symlink(files.path("LOGS/SAMPLE01.CNT"), notes);
        },
        [&] { fs::rename(files.path("TARVOLIN"), notes); },
    };
    fs::create_symlink(notes, files.path("LPT1.PRN"));
    for (const auto& meddle : meddles) {
        const auto index = &meddle - meddles;
        // Removes the link of the round before and not its target. Otherwise the next write could
        // go through it into the log.
        fs::remove(notes);
        files.write("NOTES.TXT", "earlier\n");
        opening_disk meddled(meddle);
        platform::pc().disk = &meddled;
        const auto printed = pio_out(1, "printed\n");
        platform::pc().disk = &disk;
        EXPECT_FALSE(printed) << index;
        EXPECT_FALSE(printed.part_left_in_file) << index;
        EXPECT_EQ(files.read("LOGS/SAMPLE01.CNT"), "CNT2 a log") << index;
        EXPECT_EQ(files.read("NOTES.TXT"), index == 0 ? "CNT2 a log" : "\177ELF a program") << index;
        EXPECT_EQ(fs::is_symlink(notes), index == 0) << index;
    }
}

TEST_F(pio, a_port_that_another_program_turns_to_a_log_meanwhile_never_prints_on_it)
{
    namespace fs = std::filesystem;
    files.write("LOGS/SAMPLE01.CNT", "CNT2 a log");
    files.write("NOTES.TXT", "");
    const auto port = files.path("LPT1.PRN");
    // The new link is made under this name and then renamed over the port. Renaming replaces the
    // old link in one step, so the port's name exists at every moment.
    const auto turned = files.path("LPT1.NEW");
    fs::create_symlink("NOTES.TXT", port);
    int printed = 0;
    {
        // Even turns lead to the log and odd ones to the notes. Errors go into error, because an
        // exception that leaves the thread would end the whole test program. The end of the block
        // stops and joins the thread before the results are read.
        const std::jthread other([&](const std::stop_token& stop) {
            for (int turn = 0; !stop.stop_requested(); ++turn) {
                std::error_code error;
                fs::create_symlink(turn % 2 == 0 ? "LOGS/SAMPLE01.CNT" : "NOTES.TXT", turned, error);
                fs::rename(turned, port, error);
            }
        });
        for (int tried = 0; tried < 300 && files.read("LOGS/SAMPLE01.CNT") == "CNT2 a log"; ++tried)
            printed += pio_out(1, "x") ? 1 : 0;
    }
    EXPECT_EQ(files.read("LOGS/SAMPLE01.CNT"), "CNT2 a log");
    // If no print had succeeded, an untouched log would prove nothing.
    EXPECT_GT(printed, 0);
    // One x for each reported success: a refused print leaves nothing, and an accepted one is not
    // lost.
    EXPECT_EQ(files.read("NOTES.TXT"), std::string(printed, 'x'));
}

/// LPT2 is a pseudo-terminal: the test reads what is printed at `printer` and sets the line through `line`.
class terminal_printer {
public:
    terminal_printer()
        : printer(opened()), lpt2("TARVOLIN_LPT2", ::ptsname(printer)),
          line(::open(::ptsname(printer), O_RDWR | O_NOCTTY))
    {
    }
    ~terminal_printer()
    {
        ::close(line);
        ::close(printer);
    }
    terminal_printer(const terminal_printer&) = delete;
    terminal_printer& operator=(const terminal_printer&) = delete;

    // Asked through line, the test's own descriptor, so it also works while a print is under way.
    termios settings() const
    {
        termios now{};
        ::tcgetattr(line, &now);
        return now;
    }

    // The order of these three matters: members are initialised as declared, and both lpt2 and
    // line need the name of printer. As line stays open, the descriptor that a print closes is not
    // the last one on the terminal.
    const int printer;
    const scoped_variable lpt2;
    const int line;

private:
    static int opened()
    {
        // Without O_NONBLOCK the loops that read until nothing is left would hang at the end.
        const int printer = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        EXPECT_EQ(::unlockpt(printer), 0);
        return printer;
    }
};

TEST_F(pio, a_printer_on_a_serial_line_gets_every_byte_unchanged_and_the_line_keeps_its_settings)
{
    const terminal_printer serial;
    const auto before = serial.settings();
    // With this flag on, the terminal turns a newline into carriage return and newline. If it were
    // off, the test would pass without the print having to switch anything.
    ASSERT_NE(before.c_oflag & ONLCR, 0U);

    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte)
        every_byte += static_cast<char>(byte);
    pio_init();
    EXPECT_TRUE(pio_out(2, every_byte + every_byte));
    std::string printed(1024, '\0');
    // A failed read returns -1, which becomes an empty string here. The buffer is larger than the
    // 512 bytes expected, so added bytes would show.
    printed.resize(std::max<ssize_t>(::read(serial.printer, printed.data(), printed.size()), 0));
    EXPECT_EQ(printed, every_byte + every_byte);

    const auto after = serial.settings();
    EXPECT_EQ(std::tuple(after.c_iflag, after.c_oflag, after.c_cflag, after.c_lflag),
              std::tuple(before.c_iflag, before.c_oflag, before.c_cflag, before.c_lflag));
}

/// Every byte of them.
std::vector<unsigned char> bytes_of(const termios& settings)
{
    const auto* first = reinterpret_cast<const unsigned char*>(&settings);
    return {first, first + sizeof settings};
}

TEST_F(pio, a_mark_that_is_damaged_or_of_another_line_leaves_the_line_as_found)
{
    using call = support::fake_disk::call;
    const terminal_printer serial;
    auto operators = serial.settings();
    // Settings out of the ordinary, so that a line put back to mere defaults would be noticed.
    operators.c_iflag |= BRKINT;
    operators.c_cc[VMIN] = 4;
    operators.c_cc[VTIME] = 2;
    ::tcsetattr(serial.line, TCSANOW, &operators);
    // Read back, since the terminal may not take over everything it was told.
    operators = serial.settings();
    const auto raw = platform::printing_settings(operators);
    // The mark is named after the device without "/dev/": for /dev/pts/7 it is ".pts-7.line".
    std::string mark = "." + std::string(::ptsname(serial.printer)).substr(5) + ".line";
    mark.replace(mark.find('/'), 1, "-");
    // Brings the line into the state in which a print that broke off would leave it.
    const auto left_raw = [&] { ::tcsetattr(serial.line, TCSANOW, &raw); };
    pio_init();

    // A print that could not remove its mark, as if the power had failed then.
    disk.fail_once(call::remove);
    ASSERT_TRUE(pio_out(2, "x"));
    const auto sound = files.read(mark);
    ASSERT_THAT(sound, HasSubstr(::ptsname(serial.printer)));
    // A raw line with a sound mark: the next print takes the operator's settings from the mark,
    // restores them and removes it.
    left_raw();
    ASSERT_TRUE(pio_out(2, "x"));
    EXPECT_EQ(bytes_of(serial.settings()), bytes_of(operators));
    EXPECT_FALSE(files.exists(mark));

    const auto changed = [&](std::string_view from, std::string_view to) {
        auto text = sound;
        return text.replace(text.find(from), from.size(), to);
    };
    // The name, a space and eight digits make 14 characters. The cases below spoil the last digit
    // or put a ninth one in.
    const auto iflag = sound.substr(sound.find("IFLAG "), 14);
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, sound.rfind("END")),
        sound + "IFLAG 00000000\r\n",
        sound + std::string(5000, ' '),
        changed(iflag, iflag.substr(0, 13) + "g"),
        changed(iflag, "IFLAG 1" + iflag.substr(6)),
        changed("ISPEED 0000", "ISPEED ffff"),
        changed(::ptsname(serial.printer), std::string(::ptsname(serial.printer)) + "0"),
        changed("\r\nOFLAG", "\nOFLAG"),
    };
    for (const auto& text : damaged) {
        files.write(mark, text);
        left_raw();
        EXPECT_TRUE(pio_out(2, "x"));
        // Here raw is the right result: settings from a doubtful mark are not applied, the line
        // stays as it was found, and the mark is removed.
        EXPECT_EQ(bytes_of(serial.settings()), bytes_of(raw)) << text;
        EXPECT_FALSE(files.exists(mark)) << text;
    }
    // Nothing else of that name is used or changed.
    files.write("ELSEWHERE", sound);
    // The link leads to a sound mark, so following it would show as restored settings.
    const std::function<void(const std::string&)> others[] = {
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
        [&](const std::string& path) { std::filesystem::create_symlink(files.path("ELSEWHERE"), path); },
    };
    for (const auto& make : others) {
        files.remove(mark);
        make(files.path(mark));
        left_raw();
        EXPECT_TRUE(pio_out(2, "x"));
        EXPECT_EQ(bytes_of(serial.settings()), bytes_of(raw)) << &make - others;
        // symlink_status looks at the link itself and not at what it leads to.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(files.path(mark))))
            << &make - others;
    }
    EXPECT_EQ(files.read("ELSEWHERE"), sound);

    // Where no mark can be written, the print goes on all the same.
    files.remove(mark);
    ::tcsetattr(serial.line, TCSANOW, &operators);
    disk.fail_from(call::any);
    EXPECT_TRUE(pio_out(2, "x"));
    // Shows that writing a mark was at least tried.
    EXPECT_TRUE(disk.has_failed());
    disk.mend();
    EXPECT_EQ(bytes_of(serial.settings()), bytes_of(operators));
    EXPECT_FALSE(files.exists(mark));
    std::array<char, 64> printed;
    while (::read(serial.printer, printed.data(), printed.size()) > 0) {
    }
}

/// LPT1 is a pipe, and the test is the printer at its far end.
class slow_printer : public support::pc_test, public platform::timer {
protected:
    // Reading without blocking lets this end open before there is a writer. As the clock is the
    // fixture itself, every wait of the code under test arrives in sleep().
    slow_printer()
    {
        mkfifo("PRINTER", 0600);
        far_end = open("PRINTER", O_RDONLY | O_NONBLOCK);
        platform::pc().clock = this;
    }
    ~slow_printer() override { close(far_end); }

    std::chrono::milliseconds wall_time() const override { return waited; }
    std::chrono::milliseconds monotonic_time() const override { return waited; }
    // Each call counts as one second, whatever duration is asked for, and then gives the far end
    // its turn.
    void sleep(std::chrono::milliseconds /*duration*/) override
    {
        waited += std::chrono::seconds(1);
        each_second();
    }

    const scoped_variable lpt1{"TARVOLIN_LPT1", "PRINTER"};
    // At 2 MiB it is far larger than a pipe's usual buffer, so the job can't be written without
    // waiting.
    const std::string long_job = std::string(std::size_t{2} << 20, 'x');
    int far_end;
    std::chrono::milliseconds waited{};
    // By default the printer reads nothing.
    std::function<void()> each_second = [] {};
};

TEST_F(slow_printer, is_waited_for_as_long_as_it_takes_bytes)
{
    std::string printed;
    // With the usual 64 KiB pipe this empties it some thirty times, one second apart. That is more
    // than the ten seconds after which a silent printer is given up, so the patience must start
    // anew whenever bytes are taken.
    each_second = [&] {
        std::array<char, 4096> bytes;
        for (ssize_t count = 0; (count = read(far_end, bytes.data(), bytes.size())) > 0;)
            printed.append(bytes.data(), count);
    };
    EXPECT_TRUE(pio_out(1, long_job));
    // Fetches what was still in the pipe when the print returned.
    each_second();
    EXPECT_EQ(printed.size(), long_job.size());
}

TEST_F(slow_printer, is_given_up_when_it_does_not_answer)
{
    EXPECT_FALSE(pio_out(1, long_job));
    EXPECT_EQ(waited, std::chrono::seconds(10));
}

TEST_F(slow_printer, on_a_serial_line_keeps_its_speed_and_flow_control_while_it_prints)
{
    const terminal_printer serial;
    // A pseudo-terminal keeps 8 data bits without parity whatever it is told, so the framing can't show here.
    auto set = serial.settings();
    cfsetspeed(&set, B4800);
    set.c_cflag |= CSTOPB | PARODD | CRTSCTS;
    set.c_iflag |= IXON | IXOFF;
    ::tcsetattr(serial.line, TCSANOW, &set);
    const auto before = serial.settings();

    std::vector<termios> while_printing;
    // Takes the settings in the middle of the job, then reads so that the job can go on.
    each_second = [&] {
        while_printing.push_back(serial.settings());
        std::array<char, 4096> bytes;
        while (read(serial.printer, bytes.data(), bytes.size()) > 0) {
        }
    };
    EXPECT_TRUE(pio_out(2, long_job));
    // Without a sample the loop below would check nothing.
    ASSERT_THAT(while_printing, Not(IsEmpty()));
    for (const auto& printing : while_printing) {
        EXPECT_EQ(printing.c_oflag & OPOST, 0U);
        EXPECT_EQ(printing.c_cflag, before.c_cflag);
        EXPECT_EQ(printing.c_iflag & (IXON | IXOFF), IXON | IXOFF);
    }
}

TEST_F(slow_printer, may_go_away_in_the_middle_or_never_be_there)
{
    // The exchange leaves -1 behind, so a later call or the destructor does not close a descriptor
    // that has been given out again.
    each_second = [&] { close(std::exchange(far_end, -1)); };
    EXPECT_FALSE(pio_out(1, long_job));
    EXPECT_FALSE(pio_out(1, "x"));
    // The one second belongs to the first job. With no reader at all the second one fails at once.
    EXPECT_EQ(waited, std::chrono::seconds(1));
}

TEST_F(slow_printer, on_a_serial_line_waits_for_the_print_before_and_finds_the_line_as_its_operator_left_it)
{
    const terminal_printer serial;
    const auto operators = serial.settings();
    const auto raw = platform::printing_settings(operators);
    std::string printed;
    const auto take_printed = [&] {
        std::array<char, 4096> bytes;
        for (ssize_t count = 0; (count = read(serial.printer, bytes.data(), bytes.size())) > 0;)
            printed.append(bytes.data(), count);
    };
    // Another program's print holds the line, raw, and sends the rest of its job two seconds later.
    ASSERT_EQ(flock(serial.line, LOCK_EX), 0);
    ::tcsetattr(serial.line, TCSANOW, &raw);
    ASSERT_EQ(write(serial.line, "log: ", 5), 5);
    // The settings are put back before the lock is released. A print that read them before it held
    // the lock would take the raw ones for the operator's.
    each_second = [&] {
        take_printed();
        if (waited == std::chrono::seconds(2)) {
            EXPECT_EQ(write(serial.line, "last page. ", 11), 11);
            ::tcsetattr(serial.line, TCSANOW, &operators);
            flock(serial.line, LOCK_UN);
        }
    };
    EXPECT_TRUE(pio_out(2, "labels\n"));
    take_printed();
    // The job comes after the whole of the other one, and its newline is unchanged, so the line
    // was made raw once more for it.
    EXPECT_EQ(printed, "log: last page. labels\n");
    EXPECT_EQ(bytes_of(serial.settings()), bytes_of(operators));
}

TEST_F(slow_printer, held_by_another_program_is_waited_for_as_long_as_a_printer_and_then_given_up)
{
    const terminal_printer serial;
    // Takes the place of the pipe that the fixture set for LPT1.
    const scoped_variable file_port("TARVOLIN_LPT1", "LPT1.PRN");
    files.write("LPT1.PRN", "earlier ");
    const int held_file = open("LPT1.PRN", O_RDONLY | O_CLOEXEC);
    for (const int port : {1, 2}) {
        // flock belongs to the open file and not to the process, so a descriptor of the test's own
        // keeps out the one that the print opens.
        const int held = port == 1 ? held_file : serial.line;
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        waited = {};
        each_second = [&] {
            if (waited == std::chrono::seconds(3))
                flock(held, LOCK_UN);
        };
        EXPECT_TRUE(pio_out(port, "job ")) << port;
        EXPECT_EQ(waited, std::chrono::seconds(3)) << port;

        // Now the lock is not released: the job is given up after the full patience, and nothing
        // of it may reach the file or the line.
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        waited = {};
        each_second = [] {};
        const auto printed = pio_out(port, "never ");
        EXPECT_FALSE(printed) << port;
        EXPECT_FALSE(printed.part_left_in_file) << port;
        EXPECT_EQ(waited, platform::patience) << port;
        flock(held, LOCK_UN);
    }
    close(held_file);
    EXPECT_EQ(files.read("LPT1.PRN"), "earlier job ");
    std::string printed(64, '\0');
    printed.resize(std::max<ssize_t>(read(serial.printer, printed.data(), printed.size()), 0));
    EXPECT_EQ(printed, "job ");
    EXPECT_FALSE(files.exists(".pts-" + std::string(ptsname(serial.printer)).substr(9) + ".line"));
}

TEST_F(slow_printer, on_a_line_that_is_hung_up_in_the_middle_keeps_its_mark)
{
    // Not a terminal_printer, because this test closes the printer's end itself and keeps no
    // descriptor on the line.
    const int printer = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(printer), 0);
    const std::string line = ptsname(printer);
    const scoped_variable lpt2("TARVOLIN_LPT2", line);
    const auto mark = ".pts-" + line.substr(9) + ".line";
    // As a USB adapter that is pulled out.
    each_second = [&] {
        if (waited == std::chrono::seconds(1))
            close(printer);
    };
    EXPECT_FALSE(pio_out(2, long_job));
    // The settings can't be restored on a line that is gone. The mark still holds them for a later
    // print.
    EXPECT_TRUE(files.exists(mark));
}

} // namespace
} // namespace services
