/*
 * Keeps VOXLIST.DBF, the table of callsigns with their bands and locators, and looks calls up in
 * it. voxlist first sees to it that the table exists, then either hands a plain word to find_call
 * or, for "-a", goes on to add_contest. That checks its arguments, collects the scoring QSOs of a
 * log into a list, and has mix_write merge the list into the table. Reading and printing the log
 * happen before the table's turn is taken, since the printing may wait for a key.
 */
#include "core/log_format.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/standard_input.h"
#include "utilities/command_line.h"
#include "utilities/inert.h"
#include "utilities/programs.h"
#include "utilities/voxlist_table.h"

#include <algorithm>

namespace utilities {
namespace {

using platform::print;
using platform::printable;

constexpr const char* table_name = "VOXLIST.DBF";
constexpr const char* backup_name = "VOXLIST.BAK";
// The backup and the table are both written by way of this one name. That works because save is
// called only while the caller holds the table's turn, so two runs don't write it at once.
constexpr const char* temporary_name = "VOXLIST.$$$";
constexpr std::size_t lines_per_page = 25;

/// The numbers that name a band: its wavelength and its frequency. The first band has the lowest bit.
constexpr std::array<std::array<int, 2>, 9> band_numbers{
    {{2, 144}, {70, 432}, {23, 1296}, {13, 2300}, {9, 3400}, {6, 5700}, {3, 10}, {24, 24}, {47, 47}}};

// Wavelength and frequency lead to the same bit: 70 and 432 both stand in the second entry and
// give 1 << 1 = 2, while 23 and 1296 give 4. The bits are stored in the table, so a new band
// belongs at the end of the list; put in between, it would change the meaning of records already
// written.
std::optional<std::uint16_t> band_flag(int number)
{
    for (std::size_t bit = 0; bit < band_numbers.size(); ++bit)
        if (std::ranges::count(band_numbers[bit], number) > 0)
            return 1U << bit;
    return std::nullopt;
}

// Returns the failure status, so that a check can print its reason and leave in one statement.
int refuse_with_usage(const char* reason)
{
    print("%s", reason);
    print("Usage: VOXLIST -a <filename> <date> <band>\n\n"
          "  filename = for example C:LOGSMAY97N0TEST01.CNT\n"
          "  date = YYMMDD, for example 970501\n"
          "  band = {144MHz,2m,432MHz,70cm,1296MHz,23cm,2300MHz,13cm,3400MHz,9cm,5700MHz,\n"
          "         6cm,10GHz,3cm,24GHz,47GHz\n"
          "Example: VOXLIST -a C:LOGSMAY97N0CALL01.CNT 970501 2m\n");
    return failure;
}

bool save(const char* name, std::string_view bytes)
{
    if (platform::replace_file(name, bytes, temporary_name) == platform::replace_result::ok)
        return true;
    print("Could not write file %s!\n", name);
    return false;
}

bool write_dbf_file(const char* name)
{
    return save(name, voxlist_table_bytes(new_voxlist_table()));
}

/// Another VOXLIST may add to the table at the same time: each takes its turn from reading the table to
/// writing it, and waits for no key meanwhile.
platform::file_turn take_table_turn()
{
    // The reason for a refusal is printed here, so callers just test is_taken and give up. They
    // keep the returned turn in a local variable until their last write is done.
    auto turn = platform::file_turn::take(table_name);
    if (turn.outcome() == platform::file_turn::result::in_use)
        print("File %s is in use by another program!\n", table_name);
    if (turn.outcome() == platform::file_turn::result::failed)
        print("Could not write file %s!\n", table_name);
    return turn;
}

/// Only a missing table is begun anew: one that is there but can't be read would be lost.
bool begin_missing_table()
{
    const auto turn = take_table_turn();
    if (!turn.is_taken())
        return false;
    // Looked up after the turn is taken. Before it, another run could create and fill the table
    // between the look and the write, and the empty one would replace it.
    if (platform::state_of_file(table_name) != platform::file_state::missing)
        return true;
    if (!write_dbf_file(table_name))
        return false;
    print("\nFile %s written!\n", table_name);
    return true;
}

/// DL1ABC/QRP is DL1ABC, but OE/DL1ABC stays.
std::string_view without_addition(std::string_view call)
{
    constexpr std::size_t longest_addition = std::string_view("/QRP").size();
    // The search for the slash starts four characters before the end. DL1ABC/QRP has 10
    // characters, is searched from 6 and cut there; OE/DL1ABC has 9, is searched from 5, finds
    // none and stays whole. The min keeps the unsigned subtraction from wrapping for calls shorter
    // than four characters.
    return call.substr(0, call.find('/', call.size() - std::min(call.size(), longest_addition)));
}

void print_call_list(const call_list& root)
{
    std::string page;
    std::size_t lines = 0;
    for (const auto& node : root) {
        page += platform::utf8(node.call) + " - " + platform::utf8(node.loc1) + '\n';
        // A page is printed once its 25th line is complete, and the key is awaited only if someone
        // can press one. What is left over is printed after the loop without waiting.
        if (++lines % lines_per_page != 0)
            continue;
        print("%s", page.c_str());
        page.clear();
        if (platform::is_interactive())
            platform::read_single_key();
    }
    print("%s", page.c_str());
}

/// The QSOs that score, sorted by callsign and printed. Of one station's QSOs the later comes first.
call_list read_cnt_file(std::string_view log_contents, std::uint32_t date, std::uint16_t band)
{
    call_list root;
    core::byte_reader file(log_contents.substr(core::header_size));
    while (const auto contact = core::load_next_qso(file))
        if (contact->points != 0)
            root.push_back({.call = without_addition(contact->call),
                            .qrv_on = band,
                            .loc1 = contact->locator,
                            .loc1_date = date});
    // The sort is stable, so reversing first puts a station's later QSO ahead of its earlier one.
    // They share the contest's date, and mix breaks such ties by list order: after JO31AA and then
    // JO31CC, JO31CC becomes the newer locator.
    std::ranges::reverse(root);
    sort_by_call(root);
    print_call_list(root);
    return root;
}

// The turn spans reading, merging and both writes; otherwise what another run adds in between
// would be lost. The old bytes are kept for the backup, and if that can't be written the table
// isn't touched.
bool mix_write(const call_list& root)
{
    const auto turn = take_table_turn();
    if (!turn.is_taken())
        return false;
    const auto old_bytes = platform::read_file(table_name);
    if (!old_bytes) {
        print("Could not read file %s!\n", table_name);
        return false;
    }
    auto table = load_voxlist_table(*old_bytes);
    if (!table) {
        print("File %s is damaged or has another layout!\n", table_name);
        return false;
    }
    mix(*table, root);
    // The backup is a copy: renaming the table would leave a moment without one.
    return save(backup_name, *old_bytes) && save(table_name, voxlist_table_bytes(*table));
}

int add_contest(const std::string& filename, int date, int band_number)
{
    if (filename.empty()) {
        print("No file given!\n");
        return failure;
    }
    const auto found = platform::read_file_and_state(filename);
    if (found.state != platform::file_state::readable) {
        print(found.state == platform::file_state::missing ? "File %s not found!\n"
                                                           : "Could not read file %s!\n",
              printable(filename).c_str());
        return failure;
    }
    const auto& contents = found.bytes;
    // The upper limit is what fits the eight digits of a date field. Whether the number is a date
    // in the calendar isn't checked.
    if (date <= 0 || date > largest_voxlist_date)
        return refuse_with_usage("Date of contest is missing!\n");
    // 0 stands for a band that wasn't given. No entry of band_numbers is 0, so this merely picks a
    // clearer message than "Unknown band!".
    if (band_number == 0)
        return refuse_with_usage("Band is missing!\n");
    const auto band = band_flag(band_number);
    if (!band)
        return refuse_with_usage("Unknown band!\n");
    // Must come before read_cnt_file, which skips the header and reads the records without naming
    // a version.
    if (core::version_of(contents) != core::log_version::current) {
        print("File %s is not a version 2 contest log!\n", printable(filename).c_str());
        return failure;
    }
    const auto root = read_cnt_file(contents, static_cast<std::uint32_t>(date), *band);
    return mix_write(root) ? success : failure;
}

} // namespace

int voxlist(const platform::arguments& words)
{
    print("Voxlist v1.00\n");
    // Done before the arguments are looked at, so even a bare call that ends with the syntax
    // message creates a missing table.
    if (!begin_missing_table())
        return failure;

    if (words.empty()) {
        print("\nSyntax:\nVOXLIST <call>\n");
        return failure;
    }
    if (!is_option(words.front())) {
        find_call(words.front());
        return success;
    }
    if (core::upper(words.front().substr(1)) != "A") {
        print("Unknown argument!\n");
        return failure;
    }
    // A word that wasn't given counts as empty, so "-a" alone reaches add_contest, which reports
    // the missing file name.
    const auto word = [&](std::size_t index) { return index < words.size() ? words[index] : ""; };
    return add_contest(word(1), core::to_number(word(2)), core::to_number(word(3)));
}

} // namespace utilities
