/*
 * Creates a contest from a form that asks for date, call, title and file. write_definition() then
 * writes the .DES file and makes the directories missing on its path, and new_band() goes on to
 * the first band. While the form runs, leaving the month, year or call field rebuilds the proposed
 * path and replaces one typed before. If the .DES file can't be created, the directories made for
 * it are removed again.
 */
#include "evaluation/new_contest.h"

#include "core/callsign.h"
#include "core/paths.h"
#include "core/text.h"
#include "evaluation/new_band.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/form.h"

#include <array>
#include <vector>

namespace evaluation {

using namespace services;
using core::format;

namespace {

// The empty first entry lets month numbers from 1 to 12 serve as indexes; the names become part of
// the proposed directory.
constexpr std::array<const char*, 13> month_names{"",    "JAN", "FEB", "MAR", "APR", "MAI", "JUN",
                                                  "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};

struct contest_answers {
    std::string day;
    std::string month;
    std::string year;
    std::string call;
    std::string title;
    std::string file;
};

std::string two_digits(int number)
{
    return format("%02d", number);
}

/// The number typed if it lies between 1 and `highest`.
std::string number_or(const std::string& typed, int highest, int otherwise)
{
    // A number out of range is replaced, not refused: a month of 13 becomes today's month.
    const int number = core::to_number(typed);
    return two_digits(number >= 1 && number <= highest ? number : otherwise);
}

void paint_labels()
{
    dprint(29, 5, menucol, "  Create new contest  ");
    dprint(32, 7, menucol, "Date: ");
    dprint(39, 7, menucol, "  .  .");
    dprint(39, 8, menucol, "DD MM YY");
    dprint(30, 10, menucol, "Call:");
    dfill({36, 10, 48, 10}, ' ', menuinvcol);
    dprint(22, 12, menucol, "Contest title:");
    dfill({22, 13, 58, 13}, ' ', menuinvcol);
    dprint(22, 15, menucol, "File: ");
    dfill({22, 16, 58, 16}, ' ', menuinvcol);
}

std::optional<contest_answers> ask_for_contest(const settings& config)
{
    const auto window = make_win({19, 4, 61, 20}, menucol);
    paint_labels();

    const auto today = platform::now();
    contest_answers given{two_digits(today.day), two_digits(today.month), two_digits(today.year % 100),
                          core::splitcall(core::upper(config.def_call)).call};
    constexpr field file_field{22, 16, longest_path, edit::upper_case | edit::tab_leaves, 36};
    // Builds the path from the answers as they stand. With logdir C:\LOG, month 05, year 99 and
    // call CALL it gives C:\LOG\MAI99\CALL.DES.
    const auto propose_file = [&] {
        given.file =
            format("%s\\%s%02d\\%s.DES", config.logdir.c_str(), month_names.at(core::to_number(given.month)),
                   core::to_number(given.year), given.call.c_str());
        // Only the text on the screen is converted; given.file keeps the path as it was built.
        show_field(file_field, menuinvcol, core::cp437(given.file));
    };
    // The callbacks propose a path only when a field is left, so the first proposal has to be made
    // before the form runs.
    propose_file();

    form dialog;
    dialog.add_field({39, 7, 2, edit::digits}, given.day,
                     [&](edit_result) { given.day = number_or(given.day, 31, today.day); });
    // The month is brought into range before the path is built, because month_names.at() throws
    // for an index beyond 12.
    dialog.add_field({42, 7, 2, edit::digits}, given.month, [&](edit_result) {
        given.month = number_or(given.month, 12, today.month);
        propose_file();
    });
    // Any year is taken and only padded, so 5 becomes 05.
    dialog.add_field({45, 7, 2, edit::digits}, given.year, [&](edit_result) {
        given.year = two_digits(core::to_number(given.year));
        propose_file();
    });
    const auto call_stop = dialog.add_field({36, 10, 12, edit::upper_case}, given.call, [&](edit_result) {
        given.call = core::splitcall(given.call).call;
        propose_file();
    });
    dialog.add_field({22, 13, 36}, given.title);
    dialog.add_stop([&] { return input_path(file_field, menuinvcol, given.file); });
    dialog.add_ok_button({25, 18, "OK"});
    dialog.add_abort_button({41, 18, "Abort"});

    // The call is the one answer that must be given; title and file are not checked here.
    while (dialog.run()) {
        if (!given.call.empty())
            return given;
        ok_box("Warning", "You must enter the call you want to use!");
        dialog.focus(call_stop);
    }
    return std::nullopt;
}

/// Creates the directories that are missing along the way to `folder`, which ends in a separator, and adds
/// those it made to `made`, the innermost first.
bool make_path(const std::string& folder, std::vector<std::string>& made)
{
    if (platform::is_directory(folder))
        return true;
    const auto directory = folder.substr(0, folder.size() - 1);
    const auto parent = platform::split_path(directory).folder();
    if (parent.empty() || !make_path(parent, made))
        return false;
    // When something else has made the directory meanwhile, the path is still good, but it isn't
    // added to `made`, since it isn't ours to remove.
    if (!platform::make_directory(directory))
        return platform::is_directory(directory);
    // Parents are made first, so inserting at the front puts the innermost directory first, as
    // remove_made() needs it.
    made.insert(made.begin(), directory);
    return true;
}

/// Takes back what a failed creation made, innermost first. One that something else has filled meanwhile
/// stays.
void remove_made(const std::vector<std::string>& made)
{
    // A directory that stays keeps its parents from being empty, so the loop can end at the first
    // refusal.
    for (const auto& directory : made)
        if (!platform::remove_empty_directory(directory))
            return;
}

std::optional<core::contest> write_definition(const contest_answers& given)
{
    const auto typed = platform::split_path(with_root(given.file));
    // The date is six digits without separators: 07, 05 and 99 give 070599.
    const core::contest created{.defname = core::generate_path(typed.folder(), typed.file(), ".DES"),
                                .title = given.title,
                                .date = given.day + given.month + given.year};
    const auto name = core::shown_path(typed.file());
    if (core::holds_control_character(created.defname)) {
        ok_box("Error", format("%s cannot be created: it holds a control code!",
                               core::shown_path(core::with_controls_shown(created.defname), 26).c_str()));
        return std::nullopt;
    }
    // One that is there but can't be read is somebody's contest all the same.
    if (platform::state_of_file(created.defname) != platform::file_state::missing) {
        ok_box("Error", format("%s already existing!", name.c_str()));
        return std::nullopt;
    }

    const auto lines = format("TITLE %s\nDATE %s\n", created.title.c_str(), created.date.c_str());
    std::vector<std::string> made;
    // The order matters: without a file name no directory is made, and without the directories no
    // file is tried.
    if (typed.name.empty() || !make_path(typed.folder(), made) ||
        !platform::create_file(created.defname, core::with_dos_line_ends(lines))) {
        // make_path() may have failed halfway, so the directories it did make are taken back here
        // too.
        remove_made(made);
        // Another RESOLVA may have made one of the name just now.
        if (platform::state_of_file(created.defname) != platform::file_state::missing)
            ok_box("Error", format("%s already existing!", name.c_str()));
        else
            ok_box("Error", format("Error while creating %s", name.c_str()));
        return std::nullopt;
    }
    return created;
}

} // namespace

void make_contest_file(workspace& work)
{
    const auto given = ask_for_contest(work.config);
    const auto created = given ? write_definition(*given) : std::nullopt;
    if (!created)
        return;

    // Not sooner: the old contest may be known only by a path from the old directory.
    (void)platform::change_directory(core::tv_path());
    // new_band() takes the .DES file from the current contest, so this must be set before it is
    // called.
    work.current = *created;
    remember_contest(created->defname);
    new_band(work);
    // If the first band was cancelled or failed, no contest is current afterwards, though the .DES
    // file just written stays on the disk.
    if (work.current.bands.empty())
        work.current = {};
}

} // namespace evaluation
