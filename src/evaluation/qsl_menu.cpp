/*
 * Runs the menu for QSL labels around one set of print parameters, which is loaded when the menu
 * opens. Editing changes this set and saves it at once. The test print and the label runs convert
 * it afresh each time, so a change counts from the next run.
 */
#include "evaluation/qsl_menu.h"

#include "core/paths.h"
#include "dialogs/loading.h"
#include "evaluation/label_form.h"
#include "evaluation/label_runs.h"
#include "platform/files.h"
#include "services/boxes.h"
#include "services/menu.h"

namespace evaluation {

using namespace services;
using printouts::convert_print_params;
using printouts::pparams;

namespace {

std::string params_path()
{
    return core::program_file(printouts::print_params_file);
}

void keep(const pparams& pp)
{
    if (!printouts::save_print_params(params_path(), pp))
        write_error_box(params_path());
}

// Gives usable parameters in each case: the kept ones, or the defaults if they can't be read.
pparams kept_or_default()
{
    if (const auto kept = printouts::get_print_params(params_path()))
        return *kept;
    // Only a missing file gets the defaults; one that is there but can't be read is the operator's to mend.
    if (platform::state_of_file(params_path()) != platform::file_state::missing)
        dialogs::missing_file_box(params_path());
    else
        keep(printouts::set_def_params());
    return printouts::set_def_params();
}

} // namespace

void do_qsl_print(workspace& work)
{
    auto pp1 = kept_or_default();
    const auto edit_params = [&] {
        print_params(pp1);
        keep(pp1);
    };
    // Both label runs have the same signature, so either can be passed in. Nothing is printed if
    // no band is chosen.
    const auto run_labels = [&](auto run) {
        if (const auto* act_def = choose_band(work))
            run(work.current, *act_def, convert_print_params(pp1));
    };
    const std::vector<menu_entry> entries{
        {"Print-parameters...", edit_params},
        {"Test printing", [&] { test_print(convert_print_params(pp1)); }},
        {"Print \"PSE QSL\"...", [&] { run_labels(print_qsl); }},
        {"Print \"TNX QSL\"...", [&] { run_labels(print_tnx_qsl); }},
        {"Back..."},
    };

    bar_menu menu({50, 5, 73, 11}, labels_of(entries));
    // "Back..." has no action, and that is what ends the loop when it is chosen; another entry
    // without an action would do the same.
    for (auto choice = menu.choose(); choice && entries[*choice].action; choice = menu.choose())
        entries[*choice].action();
}

} // namespace evaluation
