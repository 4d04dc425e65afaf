#pragma once

// Modal message boxes. Titles and texts are code page 437 and are cut to fit the screen.

#include <string>
#include <string_view>

namespace services {

/// Whether 'Y' answers Yes as 'J' does. RESOLVA knows only 'J'.
inline bool y_means_yes = true;

/// Waits for Enter.
void ok_box(std::string_view title, std::string_view text);

/// True for OK.
bool ok_abort_box(std::string_view title, std::string_view text);

/// True for Yes.
bool yes_no_box(std::string_view title, std::string_view text);

/// The "Error" box for a file that could not be written.
void write_error_box(std::string_view path);

/// The "Error" box for a file that another of the suite's programs did not let go of in time.
void in_use_box(std::string_view path);

/// The "Error" box for a file that is there but could not be read.
void read_error_box(std::string_view path);

/// The "Error" box for a file whose contents make no sense.
void damaged_file_box(std::string_view path);

} // namespace services
