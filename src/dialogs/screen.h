#pragma once

// How the full-screen programs start and stop.

#include "platform/process.h"
#include "services/config.h"

#include <string>
#include <string_view>

namespace dialogs {

/// The keys of CONFIG.QX that all full-screen programs share.
struct screen_settings {
    /// The BIOS number of an 800x600 mode; 0 for none.
    std::uint8_t svgamode = 0;
    bool do_blink = false;
    /// Whether the hourly charts start as bars.
    bool do_bar_stat = true;
    /// The LPT port for screen dumps.
    std::uint8_t printport = 1;
    /// 0 for ESC/P, anything else for PCL.
    std::uint8_t printer_type = 0;
};

/// CONFIG.QX of the program directory; without it no key is set.
services::config read_program_config();

/// Also sets the screen's colours. The option -NOSVGA overrides the file.
screen_settings read_screen_settings(const services::config& file, const platform::arguments& words);

/// Whether the command line holds the option, given here in upper case with its '-'.
bool has_option(const platform::arguments& words, std::string_view option);

/// The contest definition named last on the command line, or else `otherwise`.
std::string contest_argument(const platform::arguments& words, std::string otherwise);

/// Prints the program's name between two rules, with a line of notice if there is one.
void print_banner(const char* name, const char* version, const char* date, const char* notice = nullptr);

/// The first steps of RESOLVA and ROSTRIX, up to dstart(). Returns the text for the title row.
std::string start_up(const char* name, const char* version, const char* date);

/// Detects and prepares the adapter, and prints it and the operating system.
/// An adapter without graphics is reported as `text_only_name`.
void set_up_adapter(const screen_settings& settings, const char* text_only_name = "");

/// While it exists the screen is the program's: cleared, with a title row.
/// Then the operator has it back as it was. dstart() comes first.
class full_screen {
public:
    full_screen(int title_column, std::string_view title);
    /// With the title in the middle, and an empty status row.
    explicit full_screen(std::string_view title);
    ~full_screen();
    full_screen(const full_screen&) = delete;
    full_screen& operator=(const full_screen&) = delete;
};

} // namespace dialogs
