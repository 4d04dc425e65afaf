#pragma once

// What a callsign tells of its station under its country's rules: licence class, kind of station, district.

#include "core/records.h"

#include <string>
#include <string_view>

namespace stationdb {

/// UTF-8. Without an English text the German one serves for both.
struct wording {
    const char* german;
    const char* english = german;
};

/// The text that a country's rules build, in code page 437.
struct licence_text {
    bool german = false;
    std::string text;

    void set(wording words);
    void append(wording words);
};

/// The text for a callsign of that country; empty if nothing is known.
std::string licence_class(std::string_view call, const core::countryinfo& country, bool german);

/// Switzerland, in English only. licence_class() does not consult it.
void info_hb9(std::string_view call, licence_text& info);

} // namespace stationdb
