#pragma once

#include <string>
#include <string_view>

namespace core {

/// The program directory, with its last separator.
const std::string& tv_path();

/// Completes `name` with the drive and directory of `dir` and the extension `ext` (with its dot), each only
/// where it has none of its own. The file name is cut to 8.3. `dir` ends in a separator, or names a file in
/// it.
std::string generate_path(std::string_view dir, std::string_view name, std::string_view ext);

/// A file of the program directory.
std::string program_file(std::string_view name, std::string_view ext = "");

/// The path with the extension of its last component replaced or added.
std::string with_extension(std::string_view path, std::string_view ext);

/// The path in code page 437, as a box names it: a file of the program directory from its root
/// (\\PRINTER.QX). If it is longer than `width`, its beginning gives way, so the file's name shows.
std::string shown_path(std::string_view path, std::size_t width = 44);

/// Whether it holds a byte below 32 or 127, which no line of a text file can keep as it is.
bool holds_control_character(std::string_view path);

/// The path with each control character spelled as ^J or ^?, so that a box can show what is wrong with it.
std::string with_controls_shown(std::string_view path);

/// The path as DOS takes a name typed into a box or on the command line: a name and its extension are padded
/// with blanks, so blanks around either are no part of it, and a name of blanks or of dots alone is none.
/// Then only the folder stays, with an extension that is more than blanks.
std::string without_padding(std::string_view path);

/// The file that a command-line word names: its last component in upper case, with `ext` unless it has a dot.
std::string file_argument(std::string_view word, std::string_view ext);

} // namespace core
