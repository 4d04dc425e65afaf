// The real logger on a pseudo-terminal, without sound.

#include "bench.h"
#include "core/text.h"
#include "platform/files.h"
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/terminal_session.h"

#include <fstream>
#include <thread>

namespace bench {
namespace {

using support::terminal_session;

constexpr int usual_log = 2000;
// save_ms logs 201 more QSOs on top of these, up to 65,201, which stays below the 65,535 that a
// band can hold.
constexpr int full_log = 65000;
constexpr std::size_t record_size = 56;

/// A station in the middle of a contest.
class station : public pc {
public:
    // The order matters: install_station supplies the CONFIG.QX that is then read, changed and
    // written back.
    explicit station(int qsos)
    {
        support::install_station(files);
        auto settings = files.read("CONFIG.QX");
        // The search text is 8 characters long with its newline, which ties the match to the start
        // of a line. If the setting were absent, replace would throw std::out_of_range.
        settings.replace(settings.find("\nSOUND=2"), 8, "\nSOUND=0");
        files.write("CONFIG.QX", settings);
        files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
        files.write("LOGS/TEST.DES", "TITLE Test\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n");
        const auto log = support::file_of(support::sample_log(support::many_stations(qsos)));
        require(platform::write_temporary_file("LOGS/TEST01.CNT", log), "writing the log");
    }
};

/// Two bands of so many QSOs each.
class two_bands : public station {
public:
    // The base class has already written the first band and a definition of one band. This
    // replaces the definition and copies the first band's file, so both bands hold the same QSOs.
    explicit two_bands(int qsos) : station(qsos)
    {
        files.write("LOGS/TEST.DES",
                    "TITLE Test\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n432 MHz = TEST02.CNT\r\n");
        require(platform::write_temporary_file("LOGS/TEST02.CNT", files.read("LOGS/TEST01.CNT")),
                "writing a log");
    }
};

/// The logger, started and waiting for the first QSO.
class running_logger : public terminal_session {
public:
    // Returns only once the logger has drawn its entry form, so constructing this object is
    // exactly what start_ms times.
    running_logger() : terminal_session({"./tarvolin"})
    {
        require(wait_for_row(1, "Callsign"), "starting the logger");
    }

    void dismiss_greeting()
    {
        type("\r");
        // The pair is column, then row: a letter typed here moves the first number from 1 to 2,
        // which echo_ms relies on. Keys for a QSO belong after this point.
        require(wait_until([&] { return screen.cursor() == std::pair(1, 4); }), "reaching the entry line");
    }

    /// One of the numbers that the kernel keeps about the process.
    double status(const std::string& name) const
    {
        // The file is opened anew at each call, because the kernel produces its numbers when it is
        // read. A line looks like "VmHWM:   16384 kB"; std::stod skips the blanks and stops at the
        // unit.
        std::ifstream lines("/proc/" + std::to_string(process_id()) + "/status");
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(name + ':'))
                return std::stod(line.substr(name.size() + 1));
        // require ends the program here, so the return below only satisfies the compiler.
        require(false, "reading the process's status");
        return 0;
    }
};

/// From the keys to the arrival of the output after which the condition holds.
double answer_ms(terminal_session& terminal, std::string_view keys, const std::function<bool()>& is_answered)
{
    // Only sending and receiving are on the clock. Feeding the emulated screen and testing the
    // condition are the benchmark's own work and stay outside it.
    std::string output;
    double time = time_ms([&] {
        terminal.send(keys);
        output = terminal.receive();
    });
    // An answer may arrive in several pieces. Each is fed to the screen before the condition is
    // tested again, and the time of each further receive is added to the sum.
    for (terminal.screen.feed(output); !is_answered(); terminal.screen.feed(output)) {
        time += time_ms([&] { output = terminal.receive(); });
        require(!output.empty(), "waiting for an answer");
    }
    return time;
}

double start_ms(int qsos)
{
    const station contest(qsos);
    return median(21, [] {
        // Declared outside the timed lambda, so that shutting the logger down is not counted as
        // part of its start.
        std::optional<running_logger> logger;
        return time_ms([&] { logger.emplace(); });
    });
}

double echo_ms(int qsos)
{
    const station contest(qsos);
    running_logger logger;
    logger.dismiss_greeting();
    // In raw mode without echo, the terminal passes each byte straight through and what comes back
    // is cat's own output. "ready" is printed after stty, so no key is sent before the mode is
    // set.
    terminal_session cat({"sh", "-c", "stty raw -echo; echo ready; exec cat"});
    require(cat.wait_for("ready"), "starting cat");

    // Each sample pairs one echo of the logger with one of cat, so the cost of the pseudo-terminal
    // largely cancels out. The backspace returns the logger's cursor to column 1; without it the
    // next sample's condition would not tell a new echo from the old one.
    return median(2001, [&] {
        const double echo = answer_ms(logger, "D", [&] { return logger.screen.cursor().first == 2; });
        answer_ms(logger, "\b", [&] { return logger.screen.cursor().first == 1; });
        answer_ms(cat, "\b", [] { return true; });
        return echo - answer_ms(cat, "D", [] { return true; });
    });
}

double write_and_sync_ms(platform::file& scratch)
{
    // The record goes to the current end of the file, so the file grows with each call, as a log
    // does.
    const std::string record(record_size, ' ');
    return time_ms(
        [&] { require(scratch.write(scratch.size(), record) && scratch.sync(), "writing a record"); });
}

/// Types the next QSO, and returns how long the Enter that saves it takes.
double log_qso_ms(running_logger& logger, int number)
{
    // Writes the number in base 26 with three letters: 2001 gives C, Y and Z, hence DK1CYZ. The
    // calls repeat only after 17,576 numbers, so the QSOs of one run are not dupes of each other.
    const auto letter = [&](int stride) { return 'A' + number / stride % 26; };
    logger.type(core::format("DK1%c%c%c 59001 JO62QM\r", letter(676), letter(26), letter(1)));
    require(logger.wait_for_row(2, "OK!"), "entering a QSO");
    // The first Enter, above, only has the entry checked. This second one saves it, and the save
    // counts as done when the top row shows the following number, 2002 after QSO 2001.
    return answer_ms(logger, "\r", [&] {
        return logger.screen.row(0).find(std::to_string(number + 1)) != std::string::npos;
    });
}

double save_ms(int qsos)
{
    const station contest(qsos);
    running_logger logger;
    logger.dismiss_greeting();
    auto scratch = platform::file::open_or_create("LOGS/SCRATCH");
    require(scratch.has_value(), "creating a file");
    // Numbering continues from the prepared log, so the first QSO typed is qsos + 1. Subtracting a
    // bare write and sync leaves the logger's own share of the time.
    return median(201, [&] { return log_qso_ms(logger, ++qsos) - write_and_sync_ms(*scratch); });
}

double resident_megabytes(int qsos)
{
    const station contest(qsos);
    running_logger logger;
    logger.dismiss_greeting();
    // The memory read below is a peak, so one QSO is saved first to bring that work into it.
    log_qso_ms(logger, qsos + 1);
    // The kernel gives VmHWM, the peak resident size, in kB: 16384 becomes 16 MB.
    return logger.status("VmHWM") / 1024;
}

/// The median leaves out the one second in which the clock may have to change.
double idle_wakeups(int qsos)
{
    const station contest(qsos);
    running_logger logger;
    logger.dismiss_greeting();
    // With a target of 0, at least three of the five seconds must pass without a single voluntary
    // switch.
    return median(5, [&] {
        const double before = logger.status("voluntary_ctxt_switches");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return logger.status("voluntary_ctxt_switches") - before;
    });
}

/// From Ctrl+Down to the other band's name on the screen, there and back.
double band_change_ms(int qsos)
{
    const two_bands contest(qsos);
    running_logger logger;
    logger.dismiss_greeting();
    const auto shows = [&](const char* band) { return logger.screen.text().find(band) != std::string::npos; };
    // Each sample starts and ends on this band, so it must be on the screen before the first key.
    require(shows("144 MHz"), "showing the band");
    // A sample is the sum of two changes, so the median is halved to give the time of one.
    return median(21,
                  [&] {
                      const double there = answer_ms(logger, "\x1B[1;5B", [&] { return shows("432 MHz"); });
                      return there + answer_ms(logger, "\x1B[1;5B", [&] { return shows("144 MHz"); });
                  }) /
           2;
}

const figure figures[] = {
    {"tarvolin: start, 2,000 QSOs", 40, "ms", [] { return start_ms(usual_log); }},
    {"tarvolin: start, 65,000 QSOs", 250, "ms", [] { return start_ms(full_log); }},
    {"tarvolin: echo beyond cat's, 2,000 QSOs", 0.05, "ms", [] { return echo_ms(usual_log); }},
    {"tarvolin: echo beyond cat's, 65,000 QSOs", 0.05, "ms", [] { return echo_ms(full_log); }},
    {"tarvolin: save beyond a write and sync, 2,000 QSOs", 1, "ms", [] { return save_ms(usual_log); }},
    {"tarvolin: save beyond a write and sync, 65,000 QSOs", 5, "ms", [] { return save_ms(full_log); }},
    {"tarvolin: resident memory, 2,000 QSOs", 16, "MB", [] { return resident_megabytes(usual_log); }},
    {"tarvolin: resident memory, 65,000 QSOs", 32, "MB", [] { return resident_megabytes(full_log); }},
    {"tarvolin: change band, 2,000 QSOs each", 20, "ms", [] { return band_change_ms(usual_log); }},
    {"tarvolin: change band, 65,000 QSOs each", 100, "ms", [] { return band_change_ms(full_log); }},
    {"tarvolin: idle, 2,000 QSOs", 0, "wake-ups/s", [] { return idle_wakeups(usual_log); }},
    {"tarvolin: idle, 65,000 QSOs", 0, "wake-ups/s", [] { return idle_wakeups(full_log); }},
};

} // namespace
} // namespace bench
