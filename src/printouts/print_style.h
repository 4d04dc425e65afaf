#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace printouts {

enum class print_quality { ascii_only = 0, nlq = 1, draft = 2 };

/// How the summary sheet and the log pages are printed.
struct print_style {
    print_quality NLQ = print_quality::ascii_only;
    /// 0 for ESC/P, anything else for PCL.
    std::uint8_t printer_type = 0;
    /// Whether every line of the log repeats its date and its hour.
    bool always_date = true;
    bool always_hour = true;

    /// The control codes that a printout begins with.
    std::string start_sequence() const;
};

/// The blanks that centre the text on the page.
int centring_blanks(std::string_view text);

constexpr int page_width = 80;

} // namespace printouts
