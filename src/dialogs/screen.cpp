/*
 * Takes a full-screen program from its first output to its end. The calls build on each other:
 * start_up() prints the banner and calls dstart(), read_screen_settings() fills the shared colour
 * variables, set_up_adapter() acts on the settings, and full_screen then paints with those
 * colours. Its destructor gives the screen back. A full_screen made before the settings are read
 * would be painted in whatever the colours held until then.
 */
#include "dialogs/screen.h"

#include "core/paths.h"
#include "core/system.h"
#include "core/text.h"
#include "core/trace.h"
#include "services/dvideo.h"
#include "services/egavga.h"

#include <algorithm>

namespace dialogs {

using namespace services;
using platform::print;

namespace {

// A colour whose key is not set becomes 0. The variables are shared by all the windows, so this
// has to run before anything is drawn with them.
void read_colors(const config& file)
{
    textcol = file.get_color("TEXTCOLOR", 0);
    invcol = file.get_color("INVTEXTCOLOR", 0);
    titlecol = file.get_color("TITLECOLOR", 0);
    menucol = file.get_color("MENUCOLOR", 0);
    menuinvcol = file.get_color("MENUINVCOLOR", 0);
    numbercol = file.get_color("NUMBERCOLOR", 0);
    activebuttoncol = file.get_color("ACTBUTTONCOLOR", 0);
    passivebuttoncol = file.get_color("INACTBUTTONCOLOR", 0);
    mapcol = file.get_color("MAPCOLOR", 0);
    bordercol = file.get_color("BORDERCOLOR", 0);
    maptextcol = file.get_color("MAPTEXTCOLOR", 0);
    gridcol = file.get_color("GRIDCOLOR", 0);
    gridinvcol = file.get_color("GRIDINVCOLOR", 0);
}

const char* adapter_name(const char* text_only_name)
{
    switch (graphics) {
    case adapter::ega: return "EGA";
    case adapter::vga: return "VGA";
    case adapter::hercules: return "Hercules";
    case adapter::att: return "AT&T";
    // Leaves the switch instead of returning, so that an adapter without graphics gets the
    // caller's name.
    case adapter::none: break;
    }
    return text_only_name;
}

const char* system_name()
{
    // Windows is asked for first and wins if both tests hold; DOS is what remains when neither
    // does.
    if (core::is_windows())
        return "Windows";
    return core::is_os2() ? "OS/2" : "DOS";
}

} // namespace

config read_program_config()
{
    return read_config(core::program_file("CONFIG.QX")).value_or(config());
}

screen_settings read_screen_settings(const config& file, const platform::arguments& words)
{
    read_colors(file);
    return {
        .svgamode = static_cast<std::uint8_t>(has_option(words, "-NOSVGA") ? 0 : file.get_int("SVGA", 0)),
        .do_blink = file.get_bool("BLINKING", false),
        .do_bar_stat = file.get_bool("BARSTATISTICS", true),
        .printport = static_cast<std::uint8_t>(file.get_int("PRINTER_PORT", 1)),
        .printer_type = static_cast<std::uint8_t>(file.get_int("PRINTER_TYPE", 0)),
    };
}

bool has_option(const platform::arguments& words, std::string_view option)
{
    // Only the typed word is raised to upper case, so -nosvga matches "-NOSVGA", but an option
    // passed here in lower case could never match. The whole word must be equal.
    return std::ranges::any_of(words, [&](const std::string& word) { return core::upper(word) == option; });
}

std::string contest_argument(const platform::arguments& words, std::string otherwise)
{
    // Searches from the end and skips options: of "A.DES B.DES -NOSVGA" it takes B.DES. The
    // fallback is returned as it is, without passing through core::file_argument().
    const auto last =
        std::find_if(words.rbegin(), words.rend(), [](const auto& word) { return !word.starts_with('-'); });
    return last != words.rend() ? core::file_argument(*last, ".DES") : std::move(otherwise);
}

void print_banner(const char* name, const char* version, const char* date, const char* notice)
{
    const std::string rule(40, '-');
    print("\n%s", rule.c_str());
    print("\n%s %s, %s\n", name, version, date);
    if (notice != nullptr)
        print("%s\n", notice);
    print("%s\n\n", rule.c_str());
}

std::string start_up(const char* name, const char* version, const char* date)
{
    // Without a name the trace stays off.
    core::start_log(std::nullopt);
    core::sec_start();
    print_banner(name, version, date);
    dstart();
    return core::format("%s %s, %s", name, version, date);
}

void set_up_adapter(const screen_settings& settings, const char* text_only_name)
{
    // Detection comes first, because both the printed name and the test for VGA below depend on
    // `graphics`.
    get_graphics();
    prepare_text_mode(settings.do_blink);
    print("%s", adapter_name(text_only_name));
    // The driver is patched only on a VGA with a mode set; -NOSVGA makes the mode 0 and so keeps
    // the driver as it is.
    if (graphics == adapter::vga && settings.svgamode != 0) {
        print(", 800x600-Mode 0x%02X", settings.svgamode);
        patch_driver(settings.svgamode);
    }
    print("\nOS: %s\n\n", system_name());
}

full_screen::full_screen(int title_column, std::string_view title)
{
    hide_cursor();
    dclrscr(textcol);
    dfill(whole_row(0), ' ', titlecol);
    dprint(title_column, 0, titlecol, title);
}

// Centres the title on 80 columns: one of 20 characters starts at column 40 - 10 = 30. As the
// other constructor has finished by then, an exception from show_status() still runs the
// destructor.
full_screen::full_screen(std::string_view title) : full_screen(40 - static_cast<int>(title.size()) / 2, title)
{
    show_status();
}

// Ends what dstart() began, so each dstart() goes with one full_screen.
full_screen::~full_screen()
{
    restore_text_mode();
    dend();
}

} // namespace dialogs
