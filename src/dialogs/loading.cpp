#include "dialogs/loading.h"

#include "core/log_format.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trace.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"

#include <utility>

namespace dialogs {

using namespace services;

namespace {

int half_length(std::string_view text)
{
    return static_cast<int>(text.size()) / 2;
}

/// What a load did to the header, as a change.
core::change_result header_change(core::load_result result)
{
    if (result == core::load_result::header_not_repaired)
        return core::change_result::failed;
    if (result == core::load_result::too_many_qsos)
        return core::change_result::too_many_qsos;
    return core::change_result::ok;
}

/// Says why the countries are missing: an output made without them must not pass for a whole one.
void prefix_table_box()
{
    missing_file_box(core::program_file(core::prefix_table));
}

} // namespace

core::country_list load_prefixes()
{
    const progress_window window(31, "read prefix-definitions:");
    auto countries = core::load_prefixes();
    if (countries)
        return std::move(*countries);
    const bool is_missing =
        platform::state_of_file(core::program_file(core::prefix_table)) == platform::file_state::missing;
    dprint(33, 8, menucol, is_missing ? "  not found!  " : "  cannot be read!  ");
    platform::flush_screen();
    return core::country_list::without_table();
}

progress_window reading_window(std::string_view bandname)
{
    return {35 - half_length(bandname), "read QSOs: " + std::string(bandname)};
}

std::optional<core::band_log> open_contest_file(std::string_view filename, std::string_view bandname)
{
    core::band_log log{.countries = load_prefixes()};
    core::error_log("open_contest_file()", "Opening window");
    const auto result = core::open_contest_file(filename, log, reading_window(bandname).callback());
    core::error_log("open_contest_file()", "Freeing window");

    if (result == core::load_result::missing) {
        missing_file_box(filename);
        return std::nullopt;
    }
    if (result == core::load_result::unreadable) {
        contest_file_box(filename, core::read_result::wrong_identification);
        return std::nullopt;
    }
    // Each job reads the table afresh and makes its output of one band, so once a load is once a job.
    if (!log.countries.has_table())
        prefix_table_box();
    change_error_box(filename, header_change(result));
    return log;
}

bool count_definition(core::definition& def, bool& told_of_table)
{
    if (!platform::file_exists(def.fname))
        return false;
    def.log.countries = load_prefixes();
    // The logger goes on without countries, and the operator must know why before the first QSO.
    if (!def.log.countries.has_table() && !std::exchange(told_of_table, true))
        prefix_table_box();
    // The window of reading closes with this statement, so that no box stands on it.
    const auto result = header_change(core::count_band(def, reading_window(def.band).callback()));
    change_error_box(def.fname, result);
    return result != core::change_result::ok;
}

std::vector<bool> load_all_definitions(core::contest& current)
{
    std::vector<bool> told(current.bands.size());
    bool told_of_table = false;
    for (std::size_t band = 0; band < current.bands.size(); ++band)
        told[band] = count_definition(current.bands[band], told_of_table);
    return told;
}

bool write_contest_file(std::string_view filename, const core::header& head, std::span<const core::qso> qsos,
                        std::string_view bandname)
{
    core::error_log("write_contest_file()", "Opening window");
    const auto title = " writing QSOs: " + std::string(bandname);
    const auto result = core::write_contest_file(
        filename, head, qsos, progress_window(33 - half_length(bandname), title, menuinvcol).callback());
    core::error_log("write_contest_file()", "Freeing window");

    change_error_box(filename, result);
    return result == core::change_result::ok;
}

void change_error_box(std::string_view filename, core::change_result result)
{
    // The rest of the box's width goes to the path, whose end shows the file's name.
    constexpr std::size_t room = 21;
    if (result == core::change_result::failed)
        write_error_box(filename);
    if (result == core::change_result::too_many_qsos)
        ok_box("Error", core::format("%s holds more than %zu QSOs and can't be changed!",
                                     core::shown_path(filename, room).c_str(), core::max_qsos));
}

void missing_file_box(std::string_view filename)
{
    if (platform::state_of_file(filename) != platform::file_state::missing)
        read_error_box(filename);
    else
        ok_box("Error", core::format("%s not found!", core::shown_path(filename).c_str()));
}

void contest_file_box(std::string_view filename, core::read_result result)
{
    if (result == core::read_result::missing)
        missing_file_box(filename);
    if (result == core::read_result::wrong_identification)
        ok_box("Error", core::format("%s is no contest file!", core::shown_path(filename).c_str()));
}

} // namespace dialogs
