#pragma once

namespace logger {

/// The page that explains the keys of the list editor.
void qso_edit_help();

} // namespace logger
