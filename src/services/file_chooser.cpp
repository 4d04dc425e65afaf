/*
 * Lets the operator walk through directories in a small window and choose a file. file_select()
 * keeps the current folder and the mask's file part; for each folder, fill_files() builds a sorted
 * list and pick() runs the keys over it. A directory picked leads to another round, a file ends
 * the loop with its path, and Esc or an empty list ends it with none.
 */
#include "services/file_chooser.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/name_fitting.h"
#include "services/window.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace services {
namespace {

using platform::key;

// Inside the border lie columns 50 to 70 and rows 6 to 14, which is where the 9 of `rows` comes
// from. Names start at column 51, so 19 cells end at 69 and leave a blank on either side. paint()
// has these positions as plain numbers, so they must change together.
constexpr rect frame{49, 5, 71, 15};
constexpr std::size_t rows = 9;
constexpr std::size_t name_width = 19;

/// What each entry shows, in code page 437: a directory with '\\' behind its name.
std::vector<std::string> shown_names(std::span<const fentry> entries)
{
    std::vector<name_in_cells> names;
    // A directory gets one cell less, which leaves room for the '\\' added below.
    for (const auto& entry : entries)
        names.push_back({entry.name, name_width - (entry.dir ? 1 : 0)});
    auto shown = fitted_names(names);
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].dir)
            shown[index] += '\\';
    return shown;
}

void paint(std::span<const std::string> names, std::size_t first, std::size_t selected, attribute col1,
           attribute col2)
{
    // Clears the remains of longer names and the old bar before the list is drawn anew.
    dfill({50, 6, 70, 14}, ' ', col1);
    int y = 6;
    for (auto index = first; index < std::min(first + rows, names.size()); ++index, ++y) {
        dprint(51, y, col1, names[index]);
        if (index == selected)
            dcolor({50, y, 70, y}, col2);
    }
    // The arrows replace part of the left border only while there is more in that direction. With
    // 12 names and `first` at 3, 3 + 9 < 12 fails and the lower one is a block again.
    dprint(frame.x1, 6, col1, core::cp437(first > 0 ? "↑" : "█"));
    dprint(frame.x1, 14, col1, core::cp437(first + rows < names.size() ? "↓" : "█"));
}

/// What makes the name unusable here, if anything. The host allows these in a name, but to us '\\' separates
/// directories, and a control character would end the line that keeps the contest's name for the next start.
const char* fault_in(std::string_view name)
{
    if (core::contains(name, "\\"))
        return "'\\' separates directories";
    if (core::holds_control_character(name))
        return "its name holds a control code";
    return nullptr;
}

bool can_be_taken(const fentry& entry)
{
    const auto* fault = fault_in(entry.name);
    if (fault == nullptr)
        return true;
    ok_box("Error", core::format("%s cannot be %s: %s!",
                                 core::shown_path(core::with_controls_shown(entry.name), 20).c_str(),
                                 entry.dir ? "entered" : "opened", fault));
    return false;
}

std::optional<fentry> pick(std::span<const fentry> entries, attribute col1, attribute col2)
{
    const auto names = shown_names(entries);
    std::size_t first = 0;
    std::size_t selected = 0;
    while (!entries.empty()) {
        paint(names, first, selected, col1, col2);
        const key pressed = platform::read_key();
        // An entry that can't be taken has been explained in a box by now; the loop then goes on
        // with the same selection.
        if (pressed == key::enter && can_be_taken(entries[selected]))
            return entries[selected];
        if (pressed == key::esc)
            break;
        // The selection stays within `first` and `first + rows - 1`. Going up, `first` follows
        // only when the bar would pass the top.
        if (pressed == key::up && selected > 0)
            first = std::min(first, --selected);
        // Going down from entry 8 with `first` at 0 gives 9 == 0 + 9, so the list scrolls by one.
        if (pressed == key::down && selected + 1 < entries.size() && ++selected == first + rows)
            ++first;
    }
    return std::nullopt;
}

/// `folder` ends in a separator or a drive's colon, and so does the result.
std::string enter_directory(const std::string& folder, const std::string& name)
{
    // The final separator is cut off so that the last directory counts as the file part: "/a/b/"
    // gives "b" in "/a/", and ".." then yields "/a/". Where there is no real name to drop, as at
    // the root or after "..", the name is appended instead.
    const auto last = platform::split_path(std::string_view(folder).substr(0, folder.size() - 1));
    if (name == ".." && last.file() != ".." && last.file() != "." && !last.file().empty())
        return last.folder();
    return folder + name + (folder.starts_with('/') ? '/' : '\\');
}

} // namespace

bool filesortfunc(const fentry& one, const fentry& other)
{
    const auto order = [](const fentry& entry) {
        // False sorts before true, so directories come before files and ".." before the other
        // directories. Names compare byte by byte, which puts "B" before "a".
        return std::tuple(!entry.dir, entry.name != "..", std::string_view(entry.name));
    };
    return order(one) < order(other);
}

core::guarded_vector<fentry> fill_files(std::string_view mask)
{
    core::guarded_vector<fentry> entries;
    // Directories are listed whether or not they match the mask, or the operator could not get
    // past them.
    for (auto& name : platform::find_directories(platform::split_path(mask).folder()))
        entries.push_back({true, std::move(name)});
    for (auto& name : platform::find_files(mask))
        entries.push_back({false, std::move(name)});
    std::ranges::sort(entries, filesortfunc);
    return entries;
}

std::optional<std::string> file_select(std::string_view mask, attribute col1, attribute col2)
{
    const auto window = make_win(frame, col1);
    hide_cursor();
    const auto start = platform::split_path(platform::full_path(mask));
    auto folder = start.folder();
    // The list lives only until this condition is evaluated, so pick() returns a copy of the
    // entry. The mask's file part stays the same in every folder.
    while (const auto picked = pick(fill_files(folder + start.file()), col1, col2)) {
        if (!picked->dir)
            return folder + picked->name;
        folder = enter_directory(folder, picked->name);
    }
    return std::nullopt;
}

} // namespace services
