/*
 * Makes contest logs and their file contents for tests. sample_log scores and counts a list of
 * stations through the core functions, and the station makers supply longer lists for it. The file
 * functions turn a log into bytes, if wanted with more records than a header can count, and log_in
 * turns bytes back into a log.
 */
#include "support/sample_log.h"

#include "core/callsign.h"
#include "core/contest_day.h"
#include "core/locator.h"
#include "core/log_format.h"
#include "core/text.h"

#include <unordered_set>

namespace support {

const std::string_view few_prefixes = "NAME = Deutschland\nNAME_ENG = Germany\nPREFIXES = DA DK DL\n"
                                      "SQUARES = JN49 JN58 JO30 JO31 JO32 JO40 JO41 JO62\nEND.\n"
                                      "NAME = \x99sterreich\nNAME_ENG = Austria\nPREFIXES = OE\n"
                                      "SQUARES = JN57 JN67 JN78 JN88\nEND.\n"
                                      "NAME = England\nNAME_ENG = England\nPREFIXES = G\nEND.\n";

core::band_log sample_log(const std::vector<worked>& stations)
{
    // The prefixes are loaded anew on each call, so the wanted PREFIXES.QX must be installed
    // before it. If loading yields nothing, a default country list is used.
    core::band_log log{.h = {.owncall = own_call, .ownloc = own_locator, .desc = "Test contest"},
                       .countries = core::load_prefixes().value_or(core::country_list())};
    auto& h = log.h;
    core::load_counts counts;
    std::unordered_set<std::string> bare_calls;
    for (const auto& [call, locator, hour, min] : stations) {
        // Repeats are judged by the bare call: the first QSO with it gets the score's points, and
        // later ones get 0.
        const auto bare = core::splitcall(call).call;
        const auto score = core::score_between(core::loc2coord(own_locator), core::loc2coord(locator));
        const core::qso contact{.hour = static_cast<std::uint16_t>(hour),
                                .min = static_cast<std::uint16_t>(min),
                                .nr = ++h.qso_cnt,
                                .barecall = bare,
                                .call = call,
                                .locator = locator,
                                .rst_RX = " 59 001",
                                .rst_TX = " 59",
                                .points = bare_calls.insert(bare).second ? score.points : std::uint16_t{0},
                                .direction = score.direction};
        log.add_qso(contact);
        core::make_stat(log, counts, contact);
        h.points += contact.points;
        if (contact.points > h.ODX) {
            h.ODX = contact.points;
            h.ODX_call = contact.call;
        }
    }
    h.invalid = counts.invalid;
    h.countries = counts.countries;
    h.unknown_pref = counts.pref_not_found;
    // The field holds one byte. Without the limit, 256 squares would be stored as 0.
    h.squares = static_cast<std::uint8_t>(std::min<std::size_t>(log.squares.size(), 255));
    h.average = static_cast<std::uint16_t>(h.valid_qsos() > 0 ? h.points / h.valid_qsos() : 0);
    return log;
}

// Each character advances at its own stride. The digit changes with every station and the letters
// every 10, 260 and 6760 stations, so number 271 is DL1ABB and a call returns only after 10 * 26 *
// 26 * 26 = 175760 stations.
std::vector<worked> many_stations(std::size_t count)
{
    std::vector<worked> stations;
    for (std::size_t i = 0; i < count; ++i) {
        const auto pick = [i](std::size_t stride, std::string_view choices) {
            return choices[i / stride % choices.size()];
        };
        constexpr std::string_view digits = "0123456789";
        constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        constexpr auto subsquares = letters.substr(0, 23);
        // Spreads the stations in order over the day: four of them get minutes 0, 360, 720 and
        // 1080. The result stays below 1440 because i is below count.
        const auto minute = static_cast<int>(i * 1440 / count);
        stations.push_back(
            {{'D', 'L', pick(1, digits), pick(6760, letters), pick(260, letters), pick(10, letters)},
             {pick(1, "JJI"), pick(3, "ONO"), pick(1, digits), pick(7, digits), pick(1, subsquares),
              pick(5, subsquares)},
             core::contest_hour(minute / 60),
             minute % 60});
    }
    return stations;
}

std::vector<worked> full_band_stations()
{
    // Four fewer than the maximum, to leave room for the four put in front.
    auto stations = many_stations(core::max_qsos - 4);
    stations.insert(stations.begin(),
                    {{"OE3XY", "JN88DD"}, {"OE3XY/P", "JN88DD"}, {"G4XYZ", "IO70AA"}, {"XX9ABC", "JO62QM"}});
    return stations;
}

std::string file_of(const core::band_log& log)
{
    return core::log_bytes(log.h, log.qsos);
}

std::string overfull_file_of(const core::band_log& log)
{
    core::byte_writer last;
    core::write_a_qso(log.qsos.back(), last);
    auto bytes = file_of(log);
    // The <= adds one record beyond the maximum. The log needs at least one QSO, since its last
    // one is what gets repeated.
    for (auto records = log.qsos.size(); records <= core::max_qsos; ++records)
        bytes += last.bytes();
    return bytes;
}

std::string foreign_overfull_file_of(const core::band_log& log)
{
    auto foreign = log;
    // Header fields not named here fall back to their defaults. The count becomes 4464, the
    // remainder a 16-bit counter would show after 70000 QSOs.
    foreign.h = {.owncall = log.h.owncall,
                 .ownloc = log.h.ownloc,
                 .desc = log.h.desc,
                 .qso_cnt = 70000 % 65536,
                 .points = 2 * log.h.points};
    return overfull_file_of(foreign);
}

core::band_log log_in(std::string_view file_contents)
{
    core::byte_reader file(file_contents);
    // The header has to be taken first, as the reader moves on through the bytes. Records then
    // follow until none can be loaded, whatever count the header gives.
    core::band_log log{.h = core::load_header(file)};
    while (const auto contact = core::load_next_qso(file))
        log.add_qso(*contact);
    return log;
}

} // namespace support
