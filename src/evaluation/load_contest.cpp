/*
 * Replaces the workspace's current contest by one opened from a .DES file. A typed name is
 * completed and rooted, a name with wildcards goes on to the file chooser, and the checks for
 * control codes, extension and readability follow before the old contest is touched. Each early
 * return therefore leaves the current contest as it was.
 */
#include "evaluation/load_contest.h"

#include "core/paths.h"
#include "core/text.h"
#include "dialogs/loading.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/file_chooser.h"
#include "services/prompt.h"

namespace evaluation {

using namespace services;

namespace {

std::optional<std::string> ask_for_name(const std::string& folder)
{
    const field name_field{22, 10, longest_path, edit::upper_case, 36};
    const auto typed =
        ask_for_text({{20, 8, 60, 11}, {23, 9, "filename of DES-file:"}, name_field}, folder + "*.DES");
    if (!typed)
        return std::nullopt;
    return with_root(core::generate_path(folder, *typed, ".DES"));
}

} // namespace

void do_load_contest(workspace& work)
{
    // The separator is added here because the prompt appends its pattern directly: a logdir of
    // C:\LOG proposes C:\LOG\*.DES.
    auto name = ask_for_name(work.config.logdir + '\\');
    if (name && platform::split_path(*name).file().find_first_of("?*") != std::string::npos)
        name = file_select(*name, menucol, menuinvcol);
    if (!name)
        return;

    if (core::holds_control_character(*name)) {
        ok_box("Error", core::format("%s cannot be opened: it holds a control code!",
                                     core::shown_path(core::with_controls_shown(*name), 26).c_str()));
        return;
    }
    if (core::upper(platform::split_path(*name).extension) != ".DES" &&
        !yes_no_box("Check", "Extension is not .DES - load anyway?"))
        return;
    if (platform::state_of_file(*name) != platform::file_state::readable) {
        dialogs::missing_file_box(*name);
        return;
    }
    // Everything that can turn the operator back lies above; from here on the old contest is given
    // up.
    work.current.kill_definitions();
    work.current = open_contest(*name);
    remember_contest(*name);
}

} // namespace evaluation
