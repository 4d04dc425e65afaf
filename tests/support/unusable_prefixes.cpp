/*
 * Builds the list of broken prefix tables, each a function that puts one in place and the message
 * expected for it. Nothing is touched until a caller runs make.
 */
#include "support/unusable_prefixes.h"

#include <filesystem>

namespace support {
namespace {

constexpr std::string_view table = "PREFIXES.QX";

std::function<void(const station_directory&)> written(std::string_view text)
{
    // The function outlives this call, so it owns a copy of the text.
    return [text = std::string(text)](const station_directory& files) { files.write(table, text); };
}

} // namespace

std::vector<unusable_table> unusable_prefix_tables(std::string_view sound_table, std::string_view other_file)
{
    constexpr auto unreadable = "\\PREFIXES.QX cannot be read!";
    const auto made = [](auto make) {
        return [make](const station_directory& files) {
            // An earlier case may have left a directory here, which a plain write could not
            // replace.
            std::filesystem::remove_all(files.path(table));
            make(files);
        };
    };
    return {
        {made([](const station_directory&) {}), "\\PREFIXES.QX not found!"},
        {made([](const station_directory& files) { std::filesystem::create_directory(files.path(table)); }),
         unreadable},
        {made(written("")), unreadable},
        {made(written("; Countries to come\r\n")), unreadable},
        {made(written("; only a comment\r\nEND.\r\n")), unreadable},
        {made(written(sound_table.substr(0, sound_table.rfind("END.")))), unreadable},
        {made(written(other_file)), unreadable},
    };
}

} // namespace support
