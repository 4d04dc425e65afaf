/*
 * Builds the directory in which the fuzz targets run, and damaged-free samples of older file
 * formats for them to start from. The station is made once, by writing its sources and letting the
 * suite's own code derive the rest from them, and is then kept in memory. set_up() copies it for a
 * run, changes the copy as two input bytes say, and writes it to the run's PC. Its screens and
 * settings thus come from the input, while the shared station stays as it was.
 */
#include "fuzz/station.h"

#include "core/log_format.h"
#include "core/text.h"
#include "maps/map.h"
#include "maps/prediction_base.h"
#include "printouts/label_params.h"
#include "printouts/summary_data.h"
#include "stationdb/reorganisation.h"
#include "support/sample_log.h"
#include "support/sample_stations.h"
#include "utilities/programs.h"
#include "utilities/station_list.h"

namespace fuzz {
namespace {

using platform::adapter_kind;

struct screen_kind {
    adapter_kind adapter;
    platform::video_mode mode;
};

// Chosen by the remainder, so any byte is valid: 13 with these ten entries gives index 3, the text
// screen with 100 rows.
constexpr screen_kind screens[] = {
    {adapter_kind::vga},
    {adapter_kind::text_only, {.rows = 24}},
    {adapter_kind::text_only, {.rows = 25}},
    {adapter_kind::text_only, {.rows = 100}},
    {adapter_kind::vga, {.rows = 50}},
    {adapter_kind::ega, {.rows = 43}},
    {adapter_kind::ega_mono, {.number = 7}},
    {adapter_kind::hercules, {.number = 7, .rows = 0}},
    {adapter_kind::att400},
    {adapter_kind::cga, {.rows = 0}},
};

/// One for each bit of the options but the last, which brings the full prefix table.
constexpr std::string_view settings[] = {
    "NOTIFICATION=1\n",
    "QSOAUTOSAVE=1\nALWAYS_DATE=0\nALWAYS_HOUR=0\n",
    "CHECKLOCATOR=300\nLANGUAGE=GERMAN\n",
    "SOUND=1\nPRINTER_TYPE=1\n",
    "QSOMODE=CW\nROTOR_ENDPOSITION=180\n",
    "SVGA=0x6A\n",
    "BARSTATISTICS=0\nBLINKING=1\n",
};
// The settings take bits 0 to 6, one for each entry, which leaves this one free. An eighth setting
// would share it.
constexpr std::uint8_t full_prefix_table = 0x80;

/// The start of a map or a sound is as good a one as the whole, and much faster.
constexpr std::size_t excerpt_size = 1025;

// A small log with awkward cases: the same station with and without /P, a prefix before the call,
// and times that pass midnight and end at 13:59, just short of a day after the first.
core::band_log short_log()
{
    return support::sample_log({{"DL1ABC", "JO62QM", 14, 5},
                                {"OE/DK2XY/P", "JN67AA", 15, 30},
                                {"DL1ABC/P", "JO62QM", 23, 59},
                                {"G4AAA", "IO91WM", 0, 0},
                                {"F1ZZZ", "JN18EU", 13, 59}});
}

void write_contest(const support::station_directory& files)
{
    files.write("LASTCONT.QX", "\\LOGS\\TEST.DES\r\n");
    // The four bands differ on purpose: a short log, a long one, an empty one, and one whose file
    // is not written, so that the programs also meet a band without its log.
    files.write("LOGS/TEST.DES", "TITLE Test contest\r\nDATE 070924\r\n144 MHz = SHORT.CNT\r\n"
                                 "432 MHz = LONG.CNT\r\n1.3 GHz = EMPTY.CNT\r\n10 GHz = MISSING.CNT\r\n");
    files.write("LOGS/SHORT.CNT", support::file_of(short_log()));
    files.write("LOGS/LONG.CNT", support::file_of(support::sample_log(support::many_stations(70))));
    files.write("LOGS/EMPTY.CNT", support::file_of(support::sample_log({})));
    files.write("LOGS/SHORT.DAT", printouts::summary_data_bytes(printouts::with_placeholders({})));
}

void write_shipped_files(const support::station_directory& files)
{
    files.write("CONFIG.QX", "DEFAULTCALL=DL0TST\nDEFAULTLOC=JO31AB\nROTOR_INTERFACE=1\n" +
                                 support::source_file("data/CONFIG.QX"));
    for (const std::string name : {"EU_MAP.QX", "EU_BORD.QX", "SUCCESS.WAV", "DUPE.WAV", "ALARM.WAV"})
        files.write(name, support::source_file("data/" + name).substr(0, excerpt_size));
}

// The foreign calls bring other countries in beside the German ones. They share their locators and
// activity.
std::vector<core::callinfo> known_stations()
{
    auto stations = support::german_stations(30);
    for (const auto* call : {"OE3XAB", "PA3ABC", "F6KAB", "OM3KAB", "SP9ZAB", "IK2ABC", "HA5KAB", "S57AB",
                             "ON4AB", "LX1AB", "SK7AB"})
        stations.push_back({.call = call, .qrv_on = "XXXNXXNNNXXXXXX", .locator = "JN88AA JN77BB"});
    return stations;
}

/// The files that the programs make themselves.
bool derive_files(support::fake_pc& pc)
{
    // Loaded for the files that this leaves behind; the map itself is not used further.
    maps::map_state map;
    maps::load_map_data(map);
    maps::prediction_base base;
    base.add(short_log());
    // Typed ahead, since nobody can answer while the calls below run: an N for each station, and a
    // return at the end.
    pc.type(std::string(known_stations().size(), 'N') + '\r');
    // The chain stops at the first step that fails, and make_station() then aborts.
    return maps::write_prediction_base(base) && stationdb::reorganisation({}, stationdb::no_purge) &&
           printouts::save_print_params(printouts::print_params_file, printouts::set_def_params()) &&
           utilities::voxlist({"-A", "LOGS/SHORT.CNT", "240907", "144"}) == utilities::success;
}

// The order matters: prefixes, contest, shipped files and stations must be there before the other
// files can be derived from them. The PC is gone when this returns, so the contents are read into
// memory.
file_set make_station()
{
    support::fake_pc pc;
    pc.files.write("PREFIXES.QX", support::few_prefixes);
    write_contest(pc.files);
    write_shipped_files(pc.files);
    support::write_stations(pc.files, known_stations());
    if (!derive_files(pc))
        std::abort();

    file_set station;
    // The listing of the main folder also names LOGS, which is a folder and cannot be read as a
    // file; its contents come with the second round.
    for (const std::string folder : {"", "LOGS/"})
        for (const auto& name : pc.files.names(folder))
            if (name != "LOGS")
                station[folder + name] = pc.files.read(folder + name);
    return station;
}

} // namespace

const file_set& sound_station()
{
    // Made at the first call and shared from then on, as building it is far too slow for each
    // input.
    static const auto station = make_station();
    return station;
}

void set_up(support::fake_pc& pc, std::uint8_t screen, std::uint8_t options)
{
    const auto& [adapter, mode] = screens[screen % std::size(screens)];
    pc.set_adapter(adapter, mode);

    // A copy, so that the changes below do not reach the next run.
    auto station = sound_station();
    // Each setting goes in front of those before it: options 0x05 puts the CHECKLOCATOR lines
    // above NOTIFICATION, and both above the station's own entries.
    for (std::size_t bit = 0; bit < std::size(settings); ++bit)
        if ((options >> bit & 1) != 0)
            station["CONFIG.QX"].insert(0, settings[bit]);
    if ((options & full_prefix_table) != 0)
        station["PREFIXES.QX"] = support::source_file("data/PREFIXES.QX");
    for (const auto& [name, contents] : station)
        pc.files.write(name, contents);
}

// Rebuilds the older layout from today's log: the header gets another mark, and each record gains
// 8 zero bytes in front and loses the last 6 of the 13 bytes of its barecall field, so it ends up
// 2 bytes longer.
std::string first_version_log()
{
    constexpr std::size_t links = 8;
    constexpr std::size_t up_to_barecall = 6;
    constexpr std::size_t old_barecall = 7;
    constexpr std::size_t new_barecall = 13;

    core::byte_reader current(sound_station().at("LOGS/SHORT.CNT"));
    auto file = std::string(current.take(core::header_size)).replace(0, 4, "CNT1");
    while (current.remaining() > 0) {
        const auto record = current.take(core::record_size);
        // Takes the first 13 bytes, 6 before the field and 7 of it. The next line goes on at byte
        // 19, behind the whole field.
        file.append(links, '\0').append(record.substr(0, up_to_barecall + old_barecall));
        file.append(record.substr(up_to_barecall + new_barecall));
    }
    return file;
}

std::string sys_list()
{
    using namespace std::string_literals;
    // The suffix keeps the zero bytes; without it the text would end at the first one. A digit
    // from 0 to 7 right behind \0 would be read as part of the escape, so take care when changing
    // a call or name.
    return "SYS\032DL1ABC\0JO62QM\0\4\0Hans\0K2XYZ\0JN67AA\0\0\0G4AAA\0\0IO91WM\0\0\0"s;
}

// The header is given 2 for the two records that follow. The second has no name, so that case is
// covered as well.
std::string stations0_list()
{
    core::byte_writer file;
    utilities::write_stations_header(file, 2);
    utilities::write_station(file, {"DL1ABC", "JO62QM", 6, 95, "Hans"});
    utilities::write_station(file, {"G4AAA", "IO91WM", 12, 101});
    return file.bytes();
}

} // namespace fuzz
