#include "evaluation/load_contest.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/file_chooser.h"
#include "services/line_editor.h"
#include "services/window.h"

namespace evaluation {

using namespace services;

namespace {

std::optional<std::string> ask_for_name(const std::string& folder)
{
    const auto window = make_win({20, 8, 60, 11}, menucol);
    dprint(23, 9, menucol, "filename of DES-file:");
    auto typed = folder + "*.DES";
    const auto result = input_path({22, 10, longest_path, edit::upper_case, 36}, menuinvcol, typed);
    hide_cursor();
    if (result == edit_result::esc)
        return std::nullopt;
    return with_root(core::generate_path(folder, typed, ".DES"));
}

} // namespace

void do_load_contest(workspace& work)
{
    auto name = ask_for_name(work.config.logdir + '\\');
    if (name && platform::split_path(*name).file().find_first_of("?*") != std::string::npos)
        name = file_select(*name, menucol, menuinvcol);
    if (!name)
        return;

    if (core::upper(platform::split_path(*name).extension) != ".DES" &&
        !yes_no_box("Check", "Extension is not .DES - load anyway?"))
        return;
    if (!platform::file_exists(*name)) {
        ok_box("Error", core::format("%s not found!", shown_path(*name).c_str()));
        return;
    }
    work.current.kill_definitions();
    work.current = open_contest(*name);
    remember_contest(*name);
}

} // namespace evaluation
