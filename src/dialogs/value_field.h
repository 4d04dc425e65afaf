#pragma once

#include "services/form.h"

namespace dialogs {

/// A field that edits a value through its text. `store` gets the text unless the field is left with Esc; then
/// the field shows the value again. It has a cell for the cursor behind the longest text.
void add_value_field(services::form& dialog, services::field place, std::function<std::string()> shown,
                     std::function<void(const std::string&)> store);

/// How such a field takes a number.
constexpr unsigned number_entry = services::edit::insert | services::edit::digits;

/// A value field for a number of four digits that needs no check. The value must outlive the form.
void add_number_field(services::form& dialog, int x, int y, std::uint16_t& value);

} // namespace dialogs
