#pragma once

// Making a whole locator of its tail. The result may still fail core::valid_locator().

#include "core/records.h"

#include <string>
#include <string_view>

namespace logger {

/// Puts the field around the own one before a tail such as 62QM that brings it nearest.
std::string guess_locator(std::string_view ownloc, std::string_view org);

/// A tail of four characters is guessed; any other takes its beginning from `previous`, or without one from
/// the own locator.
std::string complete_locator(std::string_view ownloc, std::string_view previous, std::string_view tail);

/// Moves the locator to the nearest of the country's squares that have its digits, if there is one.
/// The country may be null.
std::string move_into_country(std::string_view ownloc, const core::countryinfo* country,
                              std::string_view loc);

} // namespace logger
