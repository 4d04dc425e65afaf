#include "dialogs/loading.h"

#include "core/text.h"
#include "core/trace.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"

namespace dialogs {

using namespace services;

namespace {

int half_length(std::string_view text)
{
    return static_cast<int>(text.size()) / 2;
}

} // namespace

core::country_list load_prefixes()
{
    const progress_window window(31, "read prefix-definitions:");
    auto countries = core::load_prefixes();
    if (countries)
        return std::move(*countries);
    dprint(33, 8, menucol, "  not found!  ");
    platform::flush_screen();
    return {};
}

progress_window reading_window(std::string_view bandname)
{
    return {35 - half_length(bandname), "read QSOs: " + std::string(bandname)};
}

core::band_log open_contest_file(std::string_view filename, std::string_view bandname)
{
    core::band_log log{.countries = load_prefixes()};
    core::error_log("open_contest_file()", "Opening window");
    const auto result = core::open_contest_file(filename, log, reading_window(bandname).callback());
    core::error_log("open_contest_file()", "Freeing window");

    const auto shown = shown_path(filename);
    if (result == core::load_result::missing)
        ok_box("Error", core::format(platform::path_exists(filename) ? "%s cannot be read!" : "%s not found!",
                                     shown.c_str()));
    if (result == core::load_result::unreadable)
        ok_box("Error", core::format("%s is no contest file!", shown.c_str()));
    if (result == core::load_result::header_not_repaired)
        write_error_box(filename);
    return log;
}

void load_all_definitions(core::contest& current)
{
    for (auto& def : current.bands) {
        if (!platform::file_exists(def.fname))
            continue;
        def.log.countries = load_prefixes();
        const auto result = core::count_band(def, reading_window(def.band).callback());
        if (result == core::load_result::header_not_repaired)
            write_error_box(def.fname);
    }
}

bool write_contest_file(std::string_view filename, const core::header& head, std::span<const core::qso> qsos,
                        std::string_view bandname)
{
    core::error_log("write_contest_file()", "Opening window");
    const auto title = " writing QSOs: " + std::string(bandname);
    const auto result = core::write_contest_file(
        filename, head, qsos, progress_window(33 - half_length(bandname), title, menuinvcol).callback());
    core::error_log("write_contest_file()", "Freeing window");

    if (result != platform::replace_result::ok)
        write_error_box(filename);
    return result == platform::replace_result::ok;
}

} // namespace dialogs
