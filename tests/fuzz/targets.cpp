/*
 * Builds the named fuzz targets, each a list of trials that run the programs on a fake PC with the
 * fuzzer's bytes. The bytes go in by one of three routes: as the contents of a station file while
 * a scripted tour is replayed, as the keys typed into a program, or as the answers on a serial
 * line. Seeds come from the sound station's files, from the tours' encoded keys or from hand-made
 * replies, so that mutation starts from input that already gets far. After free typing in the
 * logger the band files are recounted, and a broken rule ends the process through require().
 */
#include "fuzz/targets.h"

#include "core/log_format.h"
#include "fuzz/key_stream.h"
#include "fuzz/station.h"
#include "fuzz/tours.h"
#include "platform/paths.h"
#include "services/comm.h"
#include "support/fake_serial.h"
#include "support/sample_log.h"
#include "utilities/programs.h"

#include <algorithm>
#include <set>

namespace fuzz {
namespace {

using namespace std::string_literals;
using support::fake_pc;

/// Even if each of them draws a map, the run ends well within the time-out.
constexpr std::size_t most_keys = 300;

// The same keys are offered as key presses and as standard input, because a tour may belong to a
// screen program or to a command-line one. Power-off counts as a normal end of the run; other
// exceptions pass through to the caller.
void operate(fake_pc& pc, const tour& way, std::string_view keys)
{
    // It needs a name although nothing refers to it again: a temporary would be destroyed before
    // the program runs.
    const key_stream keyboard(pc, keys);
    pc.input.pending = keys;
    try {
        way.run(way.words);
    } catch (const support::power_off&) {
    }
}

struct station_file {
    std::string name;
    // Needs name to be declared first. at() throws for a file that the sound station lacks, so a
    // misspelt name shows as soon as the targets are built, and a file of a former version has to
    // bring a seed of its own.
    std::string seed = sound_station().at(name);
    /// A file that would be read in its place.
    std::string removed;
};

/// Each of the files in turn holds the fuzzer's bytes, and is taken on each of the tours.
target reading(std::initializer_list<station_file> files, std::initializer_list<tour_list> ways)
{
    target trials;
    for (const auto& file : files) {
        // One trial for each pair of file and tour: the target "maps", with four files and 3 + 2 +
        // 1 tours, gets 24.
        for (const auto& way : joined(ways)) {
            // Captured by copy, since the lists that both references point into are gone by the
            // time the trial runs. The copied tour still only views its keys, which therefore have
            // to be string literals.
            const auto run = [file, way](fake_pc& pc, std::string_view bytes) {
                pc.files.write(file.name, bytes);
                if (!file.removed.empty())
                    pc.files.remove(file.removed);
                operate(pc, way, encode_keys(way.keys));
            };
            trials.push_back({run, {file.seed}});
        }
    }
    return trials;
}

/// The fuzzer's bytes are the keys, in the one program that all the tours go through.
target typing(std::initializer_list<tour_list> ways, void (*check)(const fake_pc&) = nullptr)
{
    const auto all = joined(ways);
    // Only the first tour's program and words are used; the other tours merely lend their keys as
    // seeds. The lists must hold at least one tour, and all of them must be for the same program.
    trial typed{[way = all.front(), check](fake_pc& pc, std::string_view bytes) {
        if (bytes.size() > most_keys)
            return;
        operate(pc, way, bytes);
        // Also reached after a power-off, which operate() has caught, so the files must be
        // consistent then too.
        if (check != nullptr)
            check(pc);
    }};
    for (const auto& way : all)
        typed.seeds.push_back(encode_keys(way.keys));
    return {typed};
}

int list_contests(const platform::arguments& words)
{
    // Without the directory the lister is not run at all.
    return platform::change_directory("LOGS") ? utilities::logver23(words) : utilities::failure;
}

void check_band(std::string_view file)
{
    const auto log = support::log_in(file);
    const auto& h = log.h;
    require(file.size() == core::header_size + h.qso_cnt * core::record_size,
            "the header counts the records");

    std::set<std::string_view> scoring;
    std::uint32_t points = 0;
    std::uint16_t longest = 0;
    for (int nr = 0; const auto& contact : log.qsos) {
        require(contact.nr == ++nr, "the serial numbers have no gaps");
        // A record without points may repeat a station, as it is not put into the set. DL1ABC with
        // 120 points and then with 0 passes; with 120 and then 80 it does not.
        require(contact.points == 0 || scoring.insert(contact.barecall).second, "no station scores twice");
        points += contact.points;
        longest = std::max(longest, contact.points);
    }
    require(h.valid_qsos() == std::ssize(scoring), "the header counts the QSOs without points");
    require(h.points == points && h.ODX == longest, "the header has the records' points and ODX");
    // Whole-number division: 301 points from 2 scoring stations must give 150. A log in which
    // nothing scores is tested apart, to avoid dividing by zero.
    require(h.average == (scoring.empty() ? 0 : points / scoring.size()), "the header has the average");
}

void check_bands(const fake_pc& pc)
{
    for (const auto* name : {"LOGS/SHORT.CNT", "LOGS/LONG.CNT", "LOGS/EMPTY.CNT"})
        check_band(pc.files.read(name));
}

/// Each byte from the PC is answered with a burst: a length, and so many bytes.
void talk_to_tnc(fake_pc& /*pc*/, std::string_view bytes)
{
    core::byte_reader bursts(bytes);
    support::fake_serial wire;
    // The length is read before the bytes it counts: 02 41 42 answers one byte from the PC with
    // "AB".
    wire.answer = [&](char) { return std::string(bursts.take(bursts.u8())); };

    services::tnc_link link;
    tnc_init(link, {.tnc_port = "1", .tnc_baudrate = "9600", .tnc_channels = 1, .tnc_mycall = "A"});
    // The bursts are used up only when the link sends something, so the loop counts on the polls
    // to send.
    while (link.tnc_type == services::tnc_kind::serial && bursts.remaining() > 0)
        tnc_poll(link);
    tnc_deinit(link);
}

std::string tnc_bursts()
{
    // The PC's bytes are answered with nothing until the last one of its request. reply(4,
    // success) is three zero lengths, then the length 2 and two zero bytes. At least one byte must
    // be asked for, or the subtraction wraps round.
    const auto reply = [](std::size_t bytes_asked, const std::string& text) {
        return std::string(bytes_asked - 1, '\0') + static_cast<char>(text.size()) + text;
    };
    // The s suffix keeps the zero bytes; as a plain C string this would be empty.
    const auto success = "\0\0"s;
    return reply(10, "") + reply(4, success) + reply(5, success) + reply(8, success) + reply(6, success) +
           reply(6, success) + reply(4, "\0\5fm DL1ABC to CQ\0"s) + reply(4, "\0\6\4hi\rho"s) +
           reply(4, "\1\7\0x"s) + reply(9, success);
}

} // namespace

std::map<std::string, target> all_targets()
{
    using namespace tours;
    using namespace utilities;

    const tour_list exporting{{tabulox, "", {"LOGS/SHORT"}}, {tabulox, "", {"-CSV", "-DF", "LOGS/SHORT"}}};
    const tour_list qsl_cards{{qsl, "\n\n\nJ7\n9\n24\n144\n", {"LOGS/SHORT"}}, {qsl, "", {"-TEST"}}};
    const tour_list collecting{{voxlist, "", {"-A", "LOGS/SHORT.CNT", "240908", "70"}}};
    const tour_list listing{{list_contests}};
    const tour_list converting{{renovix}, {migralo}, {tabulox, "", {"OLD"}}};

    // In the typing targets the first list decides which program runs. STATIONS.QX is listed twice
    // because it is tried from two different seeds.
    return {
        {"log",
         reading({{"LOGS/SHORT.CNT"}}, {logging, corrections, logger_tables, logger_charts, logger_maps,
                                        resolva_tables, resolva_charts, resolva_maps, prediction, printing,
                                        labels, exports, exporting, qsl_cards, collecting})},
        {"contest",
         reading({{"LOGS/TEST.DES"}, {"LASTCONT.QX"}}, {logging, creation, printing, labels, listing})},
        {"prefixes",
         reading({{"PREFIXES.QX"}}, {logging, logger_tables, resolva_tables, browsing, reorganising})},
        {"config", reading({{"CONFIG.QX"}}, {logging, logger_tables, logger_maps, creation, printing,
                                             browsing, station_maps})},
        {"summary", reading({{"LOGS/SHORT.DAT"}}, {printing})},
        {"labels", reading({{"PRINTER.QX"}}, {labels, qsl_cards})},
        {"wave", reading({{"SUCCESS.WAV"}}, {{logging.front()}})},
        {"maps", reading({{.name = "EU_MAP.QX", .removed = "EU_MAP.FST"},
                          {.name = "EU_BORD.QX", .removed = "EU_BORD.FST"},
                          {.name = "EU_MAP.FST", .removed = "EU_BORD.FST"},
                          {"EU_BORD.FST"}},
                         {logger_maps, resolva_maps, station_maps})},
        {"prediction", reading({{"STNDATA.QX"}}, {{logger_tables.back()}, prediction})},
        {"stations", reading({{"STATIONS.DBF"},
                              {"STATIONS.NFO"},
                              {"STATIONS.DEX"},
                              {"MULTIS.DEX"},
                              {"LOCATORS.DEX"},
                              {"SWAP.QX", "VOXLIST.DBF\r\nMULTIS.DEX\r\n"}},
                             {browsing, station_maps, reorganising, resolva_stations})},
        {"older_files", reading({{"OLD.CNT", first_version_log()},
                                 {"STATIONS.QX", sys_list()},
                                 {"STATIONS.QX", stations0_list()}},
                                {converting})},
        {"voxlist", reading({{"VOXLIST.DBF"}}, {collecting})},
        {"tnc", {{talk_to_tnc, {tnc_bursts()}}}},
        {"tarvolin",
         typing({logging, corrections, logger_tables, logger_charts, logger_maps, logger_rest}, check_bands)},
        {"resolva", typing({creation, resolva_tables, resolva_charts, resolva_maps, prediction, printing,
                            labels, exports, resolva_stations})},
        {"rostrix", typing({browsing, station_maps, reorganising})},
    };
}

void require(bool holds, const char* what)
{
    if (holds)
        return;
    // The message goes out before abort(), which no handler in operate() or in a program can catch
    // as it could an exception.
    std::fprintf(stderr, "ERROR: this does not hold: %s\n", what);
    std::abort();
}

} // namespace fuzz
