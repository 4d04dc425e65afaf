#pragma once

// The two rows of the logging screen that belong to the QSO being entered: its fields, and the messages
// about it.

#include "logger/entry_state.h"

#include <string_view>

namespace logger {

/// The QSO's time, or the clock's while it has none.
void show_time(const entry_state& entry);
void show_call(const core::qso& contact);
void show_reports(const core::qso& contact);
void show_locator(std::string_view locator);

/// Points, bearing and arrow.
void show_score(const core::qso& contact);

/// Blanks the locator and all that was said about it.
void erase_locator();

/// Time, callsign and reports; the locator and the messages are blanked.
void show_fields(const entry_state& entry);

void erase_country();
/// Its name, with "NEW:" if it has not been worked. Null is an unknown prefix.
void show_country(const core::countryinfo* country);
void show_worked_before();
/// Blanks the country, "New square!" and "New ODX!".
void erase_news();

void show_new_square(bool is_new);
void show_new_ODX(bool is_new);
/// The "??" behind a locator that is not in the station's country.
void show_locator_doubt(bool doubtful);

/// The arrow for a bearing; only EGA and VGA have the diagonal ones.
char get_dir_pointer(unsigned direction);

} // namespace logger
