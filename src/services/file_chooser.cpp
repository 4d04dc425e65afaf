#include "services/file_chooser.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/window.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace services {
namespace {

using platform::key;

constexpr rect frame{49, 5, 71, 15};
constexpr std::size_t rows = 9;
constexpr std::size_t name_width = 19;

constexpr std::string_view left_out = "...";

std::size_t common_start(std::string_view one, std::string_view other)
{
    return static_cast<std::size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

std::size_t common_end(std::string_view one, std::string_view other)
{
    return static_cast<std::size_t>(
        std::mismatch(one.rbegin(), one.rend(), other.rbegin(), other.rend()).first - one.rbegin());
}

/// A name too long for its cells keeps its beginning and its end, which holds the extension. Where they
/// meet is chosen so that what tells it from every other name shows; where no such place exists, the
/// place where it parts from the name most like it shows between two marks.
std::string fitted(std::string_view name, std::size_t width, std::span<const std::string> all)
{
    if (name.size() <= width)
        return std::string(name);
    struct likeness {
        std::size_t start;
        std::size_t end;
    };
    std::vector<likeness> others;
    for (const auto& other : all)
        if (other != name)
            others.push_back({common_start(name, other), common_end(name, other)});

    const auto room = width - left_out.size();
    const auto shows_difference = [&](std::size_t head) {
        return std::ranges::all_of(
            others, [&](likeness other) { return head > other.start || room - head > other.end; });
    };
    const auto cut = [&](std::size_t head) {
        return std::string(name.substr(0, head)) + std::string(left_out) +
               std::string(name.substr(name.size() - (room - head)));
    };

    // The end is the more telling part of names that are told apart by a date or a number.
    const auto balanced = room / 2;
    for (auto head = balanced; head > 0; --head)
        if (shows_difference(head))
            return cut(head);
    for (auto head = balanced + 1; head < room; ++head)
        if (shows_difference(head))
            return cut(head);

    std::size_t deepest = 0;
    for (const auto other : others)
        deepest = std::max(deepest, std::min(other.start, name.size() - 1));
    const auto tail = std::min(room / 3, name.size() - deepest - 1);
    const auto middle = room - left_out.size() - tail;
    return std::string(left_out) + std::string(name.substr(deepest + 1 - middle, middle)) +
           std::string(left_out) + std::string(name.substr(name.size() - tail));
}

/// What each entry shows, in code page 437: a directory with '\\' behind its name.
std::vector<std::string> shown_names(std::span<const fentry> entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(core::cp437(entry.name));
    std::vector<std::string> shown;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const bool dir = entries[index].dir;
        shown.push_back(fitted(names[index], name_width - (dir ? 1 : 0), names) + (dir ? "\\" : ""));
    }
    return shown;
}

void paint(std::span<const std::string> names, std::size_t first, std::size_t selected, attribute col1,
           attribute col2)
{
    dfill({50, 6, 70, 14}, ' ', col1);
    int y = 6;
    for (auto index = first; index < std::min(first + rows, names.size()); ++index, ++y) {
        dprint(51, y, col1, names[index]);
        if (index == selected)
            dcolor({50, y, 70, y}, col2);
    }
    dprint(frame.x1, 6, col1, core::cp437(first > 0 ? "↑" : "█"));
    dprint(frame.x1, 14, col1, core::cp437(first + rows < names.size() ? "↓" : "█"));
}

/// The host allows it in a name, but to us it separates directories.
bool can_be_entered(const fentry& entry)
{
    if (!core::contains(entry.name, "\\"))
        return true;
    ok_box("Error", core::format("%s cannot be entered: '\\' separates directories!",
                                 core::shown_path(entry.name, 20).c_str()));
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
        if (pressed == key::enter && (!entries[selected].dir || can_be_entered(entries[selected])))
            return entries[selected];
        if (pressed == key::esc)
            break;
        if (pressed == key::up && selected > 0)
            first = std::min(first, --selected);
        if (pressed == key::down && selected + 1 < entries.size() && ++selected == first + rows)
            ++first;
    }
    return std::nullopt;
}

/// `folder` ends in a separator or a drive's colon, and so does the result.
std::string enter_directory(const std::string& folder, const std::string& name)
{
    const auto last = platform::split_path(std::string_view(folder).substr(0, folder.size() - 1));
    if (name == ".." && last.file() != ".." && last.file() != "." && !last.file().empty())
        return last.folder();
    return folder + name + (folder.starts_with('/') ? '/' : '\\');
}

} // namespace

bool filesortfunc(const fentry& one, const fentry& other)
{
    const auto order = [](const fentry& entry) {
        return std::tuple(!entry.dir, entry.name != "..", std::string_view(entry.name));
    };
    return order(one) < order(other);
}

core::guarded_vector<fentry> fill_files(std::string_view mask)
{
    core::guarded_vector<fentry> entries;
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
    while (const auto picked = pick(fill_files(folder + start.file()), col1, col2)) {
        if (!picked->dir)
            return folder + picked->name;
        folder = enter_directory(folder, picked->name);
    }
    return std::nullopt;
}

} // namespace services
