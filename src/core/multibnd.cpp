#include "core/multibnd.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <span>

namespace core {
namespace {

constexpr std::size_t longest_line = 127;
constexpr std::string_view last_contest_file = "LASTCONT.QX";

std::optional<std::string_view> text_behind(std::string_view keyword, std::string_view line)
{
    return upper(line).starts_with(keyword) ? std::optional(line.substr(keyword.size())) : std::nullopt;
}

contest parse_definitions(std::string_view dname, std::string_view text)
{
    contest loaded{.defname = std::string(dname)};
    line_reader lines(text);
    while (const auto line = lines.next(longest_line)) {
        if (const auto title = text_behind("TITLE ", *line))
            loaded.title = *title;
        if (const auto date = text_behind("DATE ", *line))
            loaded.date = *date;
        if (const auto equals = line->find('='); equals != std::string_view::npos)
            loaded.bands.push_back(
                {.band = trim_right(line->substr(0, equals)),
                 .fname = generate_path(dname, trim_left(line->substr(equals + 1)), ".CNT")});
    }
    return loaded;
}

/// The bands of the text, if it is still that of the contest as it was read, with any bands that others
/// added behind them: a band line added to another text would make a band of the contest in memory that is
/// none on disk, or one of the same name as another.
std::optional<guarded_vector<definition>> bands_of(const contest& current, std::string_view text)
{
    auto on_disk = parse_definitions(current.defname, text);
    const auto same_band = [](const definition& one, const definition& other) {
        return one.band.view() == other.band.view() && one.fname == other.fname;
    };
    if (on_disk.title.view() != current.title.view() || on_disk.date.view() != current.date.view() ||
        on_disk.bands.size() < current.bands.size() ||
        !std::equal(current.bands.begin(), current.bands.end(), on_disk.bands.begin(), same_band))
        return std::nullopt;
    return std::move(on_disk.bands);
}

} // namespace

std::size_t contest::valid() const
{
    return static_cast<std::size_t>(std::ranges::count_if(bands, &definition::found));
}

bool contest::owns_file(std::string_view path) const
{
    return platform::same_file(path, defname) || std::ranges::any_of(bands, [&](const definition& def) {
               return platform::same_file(path, def.fname);
           });
}

void contest::kill_definitions()
{
    for (auto& def : bands) {
        def.log.kill_all_squares();
        def.log.kill_all_prefixes();
    }
    bands = guarded_vector<definition>();
}

std::optional<contest> load_definitions(std::string_view dname)
{
    const auto text = platform::read_file(dname);
    return text ? std::optional(parse_definitions(dname, *text)) : std::nullopt;
}

add_result add_definition(contest& current, definition def)
{
    // A bare name lets the contest's directory be moved.
    const auto name = platform::split_path(def.fname).file();
    const bool is_beside = generate_path(current.defname, name, "") == def.fname;
    const auto line = format("%s = %s", def.band.c_str(), (is_beside ? name : def.fname).c_str());

    // Another RESOLVA may add a band to the contest at the same time.
    const auto turn = platform::file_turn::take(current.defname);
    if (!turn.is_taken())
        return turn.outcome() == platform::file_turn::result::in_use ? add_result::in_use
                                                                     : add_result::failed;
    const auto old = platform::read_file(current.defname);
    // What was taken for a definition may be a log, named by mistake. No text holds a NUL; every log does.
    if (!old || old->find('\0') != std::string::npos || line.size() > longest_line)
        return add_result::failed;
    auto bands = bands_of(current, *old);
    const auto is_taken = [&](const definition& other) { return other.band.view() == def.band.view(); };
    if (!bands || std::ranges::any_of(*bands, is_taken))
        return add_result::failed;
    auto text = old->substr(0, old->find(end_of_text_file));
    if (!text.empty() && !text.ends_with('\n'))
        text += "\r\n";
    if (!platform::save_file(current.defname, text + line + "\r\n"))
        return add_result::failed;

    // The bands that another program added meanwhile are the contest's too.
    for (auto& added : std::span(*bands).subspan(current.bands.size())) {
        added.found = platform::file_exists(added.fname);
        current.bands.push_back(std::move(added));
    }
    current.bands.push_back(std::move(def));
    return add_result::added;
}

load_result count_band(definition& def, const progress& report)
{
    start_count count(def.log);
    const auto info = read_records(
        def.fname, [&](const qso& contact) { count.take(contact); }, report);
    def.log.h = info.h;
    def.found = info.result == read_result::ok;
    if (!def.found)
        return load_result::unreadable;
    if (info.too_many_qsos) {
        take_counts(def.log.h, count.counts());
        return load_result::too_many_qsos;
    }
    return repair_header(def.fname, def.log.h, count.counts());
}

std::optional<std::string> read_last_contest()
{
    const auto text = platform::read_file(program_file(last_contest_file));
    if (!text)
        return std::nullopt;
    return std::string(line_reader(*text).next().value_or(""));
}

bool write_last_contest(std::string_view defname)
{
    return platform::save_file(program_file(last_contest_file), defname);
}

} // namespace core
