/*
 * Builds, completes and displays file names in both DOS form and host form, which begins with a
 * slash. Most functions split a path, change some of its parts and join them again. Names typed by
 * the operator pass through without_padding(), which file_argument() calls before it decides on an
 * extension. The functions for display change only the text shown, so their results are not meant
 * for opening files.
 */
#include "core/paths.h"

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/pc.h"

#include <algorithm>

namespace core {
namespace {

bool is_control(char character)
{
    // Where char is signed, bytes from 128 up are negative and would pass for control characters
    // without this cast.
    const auto code = static_cast<unsigned char>(character);
    return code < ' ' || code == 127;
}

/// A file of the program directory is named as the contest files are, from the directory's root, so that
/// the operator meets one form whichever file it is.
std::string dos_form(std::string_view path)
{
    const auto& home = tv_path();
    if (!home.starts_with('/') || !path.starts_with(home))
        return std::string(path);
    // The program directory ends in its separator, so a sibling with a longer name doesn't match,
    // and the leading backslash has to be put back: with /opt/log/ as home, /opt/log/PRINTER.QX
    // becomes \PRINTER.QX.
    auto relative = std::string(path.substr(home.size()));
    std::ranges::replace(relative, '/', '\\');
    return '\\' + relative;
}

} // namespace

const std::string& tv_path()
{
    return platform::pc().program_directory;
}

std::string generate_path(std::string_view dir, std::string_view name, std::string_view ext)
{
    const auto base = platform::split_path(dir);
    auto parts = platform::split_path(name);
    // A host path lies on no drive, so neither can complete the other.
    if (parts.directory.empty() && (parts.drive.empty() || !dir.starts_with('/')))
        parts.directory = base.directory;
    if (parts.drive.empty() && !name.starts_with('/'))
        parts.drive = base.drive;
    // An extension of the name's own is cut to its dot and three characters, so MIDSUMMER.DATA
    // ends as MIDSUMME.DAT; ext is appended uncut.
    return parts.folder() + parts.name.substr(0, 8) +
           (parts.extension.empty() ? std::string(ext) : parts.extension.substr(0, 4));
}

std::string program_file(std::string_view name, std::string_view ext)
{
    return generate_path(tv_path(), name, ext);
}

std::string with_extension(std::string_view path, std::string_view ext)
{
    const auto parts = platform::split_path(path);
    // Unlike generate_path(), this doesn't cut the name to eight characters. An empty ext removes
    // the extension.
    return parts.folder() + parts.name + std::string(ext);
}

std::string shown_path(std::string_view path, std::size_t width)
{
    constexpr std::string_view dots = "...";
    const auto room = std::max(width, dots.size());
    auto text = cp437(dos_form(path));
    // The dots take room too: at 50 characters and a width of 44, the first 50 - 44 + 3 = 9 give
    // way to 3 dots, which leaves 44.
    if (text.size() > room)
        text.replace(0, text.size() - room + dots.size(), dots);
    return text;
}

bool holds_control_character(std::string_view path)
{
    return std::ranges::any_of(path, is_control);
}

std::string with_controls_shown(std::string_view path)
{
    std::string shown;
    // Flipping bit 0x40 gives the letter: 10 becomes 74, a J, and 127 becomes 63, the question
    // mark.
    for (const char character : path)
        shown += is_control(character) ? std::string{'^', static_cast<char>(character ^ 0x40)}
                                       : std::string(1, character);
    return shown;
}

std::string without_padding(std::string_view path)
{
    const auto parts = platform::split_path(path);
    const auto trim = [](std::string_view text) { return std::string(trim_right(trim_left(text))); };
    auto name = trim(parts.name);
    if (name.find_first_not_of('.') == std::string::npos)
        name.clear();
    const auto extension = parts.extension.empty() ? "" : '.' + trim(parts.extension.substr(1));
    // The dot goes only if there is no name either; a name followed by a dot and blanks keeps its
    // dot.
    const bool is_bare_dot = extension == "." && name.empty();
    return parts.folder() + name + (is_bare_dot ? "" : extension);
}

std::string file_argument(std::string_view word, std::string_view ext)
{
    const auto unpadded = without_padding(word);
    const auto parts = platform::split_path(unpadded);
    // The folder keeps its case, since a host file system may tell cases apart.
    const auto named = parts.folder() + upper(parts.file());
    // To DOS a dot anywhere makes the name complete, but here "./TEST" most often means "./TEST.DES".
    const bool complete =
        !parts.extension.empty() || (contains(unpadded, ".") && platform::file_exists(named));
    return named + std::string(complete ? "" : ext);
}

} // namespace core
