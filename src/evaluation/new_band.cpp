/*
 * Adds a band to the current contest. A form collects title, section, band name, call and locator,
 * a prompt then asks for the path, and only when both are answered is anything written. The empty
 * log is created first and the definition is added to the .DES file after it. If that second step
 * fails, the new log is removed again, and a box tells the reason.
 */
#include "evaluation/new_band.h"

#include "core/locator.h"
#include "core/log_format.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/speaker.h"
#include "services/boxes.h"
#include "services/form.h"
#include "services/prompt.h"

#include <algorithm>
#include <array>

namespace evaluation {

using namespace services;

namespace {

/// Each band has two sections, for single and multiple operators.
constexpr std::array<const char*, 12> band_names{"144 MHz", "432 MHz", "1.3 GHz", "2.3 GHz",
                                                 "3.4 GHz", "5.7 GHz", "10 GHz",  "24 GHz",
                                                 "47 GHz",  "76 GHz",  "144 GHz", "241 GHz"};
// Both the width of the title field and the length to which the contest's title is cut when it is
// proposed.
constexpr int title_length = 56;
constexpr field name_field{48, 10, 8};

struct band_answers {
    std::string title;
    std::string section;
    std::string name;
    std::string call;
    std::string locator;
};

// The comparison is exact, so names that differ only in case count as different bands.
bool has_band(const core::contest& current, std::string_view name)
{
    return std::ranges::any_of(current.bands, [&](const core::definition& def) { return def.band == name; });
}

// Runs when the section field is left. It brings the section to two digits and proposes the
// matching band name, unless a name is already given or the contest has that band.
void take_section(const core::contest& current, band_answers& given)
{
    // A single digit gets a leading zero, so 3 becomes 03; this form also goes into the proposed
    // file name.
    if (given.section.size() == 1 && core::is_digit(given.section.front()))
        given.section.insert(0, 1, '0');
    const int section = core::to_number(given.section);
    if (!given.name.empty() || section < 1 || section > 2 * std::ssize(band_names))
        return;
    // Two sections share one name: section 5 gives (5 - 1) / 2 = 2, which is 1.3 GHz, and the
    // highest, 24, gives 11, which is 241 GHz.
    if (const auto* name = band_names[(section - 1) / 2]; !has_band(current, name))
        given.name = name;
    show_field(name_field, menuinvcol, given.name);
}

/// In the .DES file an equals sign would end the name, and blanks at its end would be lost.
bool take_name(const core::contest& current, std::string& name)
{
    name.resize(core::trim_right(name).size());
    // An empty name passes here so that the operator can move on to other fields; ask_for_band()
    // refuses it on OK.
    if (name.empty() || !(has_band(current, name) || core::contains(name, "=")))
        return true;
    // A refused name is cleared on the screen as well, and the false result makes the caller hold
    // the form at this field.
    name.clear();
    show_field(name_field, menuinvcol, name);
    platform::sound(100, 600);
    return false;
}

void paint_labels()
{
    dprint(31, 5, menucol, " Create new band");
    dprint(13, 7, menucol, "Title");
    dprint(20, 10, menucol, "Section");
    dprint(43, 10, menucol, "Band");
    dprint(18, 12, menucol, "Call");
    dprint(43, 12, menucol, "Locator");
    for (const rect area :
         {rect{12, 8, 68, 8}, {35, 10, 37, 10}, {48, 10, 56, 10}, {23, 12, 37, 12}, {51, 12, 57, 12}})
        dfill(area, ' ', menuinvcol);
}

// Gives the answers once section, name and locator are all there, or nothing when the form is
// aborted. The fields and their callbacks refer to `given`, so it has to outlive the form.
std::optional<band_answers> ask_for_band(const workspace& work)
{
    const auto window = make_win({10, 4, 70, 16}, menucol);
    paint_labels();

    band_answers given{.title = std::string(work.current.title.view().substr(0, title_length)),
                       .call = core::upper(work.config.def_call),
                       .locator = core::upper(work.config.def_loc)};
    form dialog;
    dialog.add_field({12, 8, title_length}, given.title);
    const auto section_stop =
        dialog.add_field({35, 10, 2}, given.section, [&](edit_result) { take_section(work.current, given); });
    // Esc must be able to leave the field even with an unacceptable name, so the check is skipped
    // for it.
    const auto name_stop = dialog.add_field(name_field, given.name, [&](edit_result left_with) {
        if (left_with != edit_result::esc && !take_name(work.current, given.name))
            dialog.stay();
    });
    dialog.add_field({23, 12, 14, edit::upper_case | edit::slash}, given.call);
    // An invalid locator is emptied on leaving the field, and the loop below then asks for it when
    // OK is chosen.
    const auto locator_stop =
        dialog.add_field({51, 12, 6, edit::upper_case}, given.locator, [&](edit_result) {
            if (!core::valid_locator(given.locator))
                given.locator.clear();
        });
    dialog.add_ok_button({25, 14, "OK"});
    dialog.add_abort_button({41, 14, "Abort"});

    const auto ask_again = [&](form::stop missing, std::string_view complaint) {
        ok_box("Warning", complaint);
        dialog.focus(missing);
    };
    // Each complaint puts the focus on the stop concerned and runs the form again with the answers
    // typed so far. Call and title may stay empty.
    while (dialog.run()) {
        if (given.section.empty())
            ask_again(section_stop, "You must enter the section you want to participate in!");
        else if (given.name.empty())
            ask_again(name_stop, "You must enter a symbolic name for the band!");
        else if (!core::valid_locator(given.locator))
            ask_again(locator_stop, "You must enter the locator you operate from!");
        else
            return given;
    }
    return std::nullopt;
}

/// The path, completed as it will be when the .DES file is next read.
std::optional<std::string> ask_for_file(const std::string& defname, const std::string& section)
{
    // The proposal joins the contest's file name and the section: CONTEST.DES and section 03 give
    // CONTEST03.CNT.
    const auto contest = platform::split_path(defname);
    const auto path =
        ask_for_text({{10, 6, 70, 9}, {12, 7, "filename:"}, {12, 8, longest_path, edit::upper_case, 54}},
                     core::generate_path(defname, contest.name + section, ".CNT"));
    if (!path)
        return std::nullopt;

    const auto folder = platform::split_path(*path).folder();
    // A log in the .DES file's own folder keeps its path as typed; one in another folder is passed
    // through with_root() first.
    const bool is_beside = folder.empty() || folder == contest.folder();
    return core::generate_path(defname, is_beside ? *path : with_root(*path), ".CNT");
}

/// The new log, open, so that a failure takes back only the file that was made here.
std::optional<platform::file> create_new_contest(std::string_view fname, const band_answers& given)
{
    const core::header h{.owncall = given.call, .ownloc = given.locator, .desc = given.title};
    // A path without a file name is treated as a failed creation, before anything is written.
    if (platform::split_path(fname).name.empty())
        return std::nullopt;
    return platform::create_file(fname, core::log_bytes(h, {}));
}

void refuse_existing(std::string_view path)
{
    ok_box("Error", core::format("%s already existing!", core::shown_path(path).c_str()));
}

} // namespace

void new_band(workspace& work)
{
    auto& current = work.current;
    // Without a .DES file there is nothing to add a band to, so an empty defname ends this before
    // a dialog opens.
    const auto given = current.defname.empty() ? std::nullopt : ask_for_band(work);
    const auto path = given ? ask_for_file(current.defname, given->section) : std::nullopt;
    if (!path)
        return;

    // A file that is there but can't be read is somebody's log all the same.
    if (platform::state_of_file(*path) != platform::file_state::missing) {
        refuse_existing(*path);
        return;
    }
    // `made` is held until the function ends, because the clean-up below has to compare the path
    // with the very file created here.
    const auto made = create_new_contest(*path, *given);
    // Another RESOLVA may have made it just now.
    if (!made) {
        if (platform::state_of_file(*path) != platform::file_state::missing)
            refuse_existing(*path);
        else
            write_error_box(*path);
        return;
    }
    // The log exists by now, so the .DES file gets no entry for a log that could not be created.
    const auto added = core::add_definition(current, {.band = given->name, .fname = *path, .found = true});
    if (added == core::add_result::added)
        return;
    // If the path no longer leads to the file made here, whatever is there now belongs to somebody
    // else and stays.
    if (made->is_at(*path))
        platform::remove_file(*path);
    if (added == core::add_result::in_use)
        in_use_box(current.defname);
    else
        write_error_box(current.defname);
}

} // namespace evaluation
