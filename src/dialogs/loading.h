#pragma once

// The long file operations of `core`, each in its window. What can't be read or written is said in a box.

#include "core/multibnd.h"
#include "services/progress_bar.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dialogs {

/// The prefix table; one that stands for none if it can't be read.
core::country_list load_prefixes();

/// The window that shows a band being read.
services::progress_window reading_window(std::string_view bandname);

/// A band for evaluation, with its QSOs, squares and countries. None, and said, if its file can't be opened
/// or is no contest file. Another box says that the prefix table can't be read.
std::optional<core::band_log> open_contest_file(std::string_view filename, std::string_view bandname);

/// The "Error" box for a file that can't be opened: not found, or there but not to be read.
void missing_file_box(std::string_view filename);

/// The "Error" box for a band's file that can't be read as a contest file: the missing file's box, or that
/// it is no contest file. None for one that can.
void contest_file_box(std::string_view filename, core::read_result result);

/// Counts a band as the logger's start does, and marks it found if it could be read. A box says why its
/// header was left as it was, and the result tells whether it has. Another says that the prefix table can't
/// be read, unless the operator has been told.
bool count_definition(core::definition& def, bool& told_of_table);

/// The logger's first pass: counts every band and marks those that are found. A box says why a band's header
/// was left as it was, and the result tells, band by band, whether it has. Another says, once, that the
/// prefix table can't be read.
std::vector<bool> load_all_definitions(core::contest& current);

/// The "Error" box that says why a band's file was left as it was; none after success.
void change_error_box(std::string_view filename, core::change_result result);

/// Replaces a band's file. After a failure the old one is intact, and a box has said why.
[[nodiscard]] bool write_contest_file(std::string_view filename, const core::header& head,
                                      std::span<const core::qso> qsos, std::string_view bandname);

} // namespace dialogs
