#include "evaluation/workspace.h"

#include "core/contest_file.h"
#include "core/paths.h"
#include "dialogs/band_choice.h"
#include "dialogs/loading.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"

#include <algorithm>

namespace evaluation {

settings read_settings(const platform::arguments& words)
{
    const auto file = dialogs::read_program_config();
    auto logdir = file.get_str("LOGDIR").value_or("");
    if (logdir.ends_with('\\') || (logdir.ends_with('/') && logdir != "/"))
        logdir.pop_back();
    return {
        .screen = dialogs::read_screen_settings(file, words),
        .def_call = file.get_str("DEFAULTCALL").value_or(""),
        .def_loc = file.get_str("DEFAULTLOC").value_or(""),
        .logdir = logdir,
        .always_date = file.get_bool("ALWAYS_DATE", true),
        .always_hour = file.get_bool("ALWAYS_HOUR", true),
    };
}

core::contest open_contest(std::string_view defname)
{
    auto contest = core::load_definitions(defname).value_or(core::contest());
    for (auto& def : contest.bands)
        def.found = platform::file_exists(def.fname);
    return contest;
}

const core::definition* choose_band(workspace& work)
{
    auto& bands = work.current.bands;
    if (work.current.valid() > 1) {
        const auto choice = dialogs::select_band(work.current);
        if (!choice)
            return nullptr;
        // One whose file could not be opened when the contest was loaded is judged again, as the job's load
        // would judge it, so that the box says why; if its file can be read by now, it is found from now on.
        auto& def = bands[*choice];
        if (!def.found) {
            const auto result = core::read_contest_info(def.fname).result;
            dialogs::contest_file_box(def.fname, result);
            def.found = result == core::read_result::ok;
        }
        return def.found ? &def : nullptr;
    }
    const auto only = std::ranges::find_if(bands, &core::definition::found);
    return only != bands.end() ? &*only : nullptr;
}

std::optional<core::band_log> enable_band(const core::definition& act_def)
{
    return dialogs::open_contest_file(act_def.fname, act_def.band);
}

std::string with_root(const std::string& path)
{
    return platform::is_rooted(path) ? path : '\\' + path;
}

void remember_contest(std::string_view defname)
{
    if (!core::write_last_contest(defname))
        services::write_error_box(core::program_file("LASTCONT.QX"));
}

} // namespace evaluation
