/*
 * Starts the logger, runs one contest and ends with an exit code. run() reads the two files it
 * can't do without, prepares adapter and ports, and hands over to run_on_screen(), which opens the
 * full screen around log_contest(). That loads and claims the contest, logs until the operator
 * leaves and then frees the data. Errors before the full screen end in stop_without(); later ones
 * travel back as a fatal_error, shown first in a box and then on the terminal. All stages share
 * the one workspace that run() owns.
 */
#include "logger/tarvolin.h"

#include "core/paths.h"
#include "core/text.h"
#include "dialogs/loading.h"
#include "logger/bands.h"
#include "logger/inert.h"
#include "logger/last_hour.h"
#include "logger/logging.h"
#include "platform/files.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/pio.h"

#include <algorithm>
#include <cstdlib>

namespace logger {

using namespace services;

namespace {

using platform::print;

constexpr const char* name = "Tarvolin";
constexpr const char* version = "v1.60";
constexpr const char* release_date = "960611";
constexpr const char* author = "the Tarvolin team";
constexpr const char* purpose = "The contest logger for VHF and up";

/// Why the logger can't start.
struct fatal_error {
    // Joined to the path without a separator, so a text that follows a path begins with a blank.
    const char* text;
    /// The file that is named before the text, if any.
    std::string path;

    /// A box has room only for the end of a long path.
    std::string in_box() const { return core::shown_path(path, 34) + text; }
    std::string on_terminal() const { return platform::printable(path) + text; }
};

void print_notice()
{
    print("%s.\nRESOLVA creates, evaluates and prints its contests.\n", purpose);
}

// Called at the normal end and also handed to platform::on_window_closed(), so it takes no
// parameters.
void say_goodbye()
{
    print("\nThank you for logging with %s.\n73, and see you in the next contest!\n", name);
}

/// `path` is where `file` was looked for. RESOLVA makes one that is missing, but never replaces one that is
/// there and can't be read.
int stop_without(const char* file, const std::string& path)
{
    // Both callers stop after dstart() but before there is a full_screen, so the display is ended
    // here before anything is printed.
    dend();
    if (platform::state_of_file(path) == platform::file_state::missing)
        print("\n%s not found, please run RESOLVA.EXE!\n\n", file);
    else
        print("\n%s cannot be read!\n\n", file);
    print_notice();
    return EXIT_FAILURE;
}

/// The box that told of the error has gone with the screen, so it is said once more.
int do_shutdown(const fatal_error& error)
{
    print("\n%s\n\n", error.on_terminal().c_str());
    print("  %s %s, %s by %s\n\n", name, version, release_date, author);
    print_notice();
    return EXIT_FAILURE;
}

void set_up_ports(settings& config)
{
    // Must come before the port table is used.
    pio_init();
    // From here on 0 also stands for a configured port that is not there, and turn_antenna() then
    // does nothing.
    if (!pio_installed(config.rotor))
        config.rotor = 0;
    for (unsigned port = 1; port <= pio_port.size(); ++port) {
        // Ports count from 1 and the table from 0, so LPT1 is pio_port[0]. A base of 0 means that
        // there is no such port.
        if (const unsigned base = pio_port[port - 1]; base != 0)
            print("\nLPT%u: %04X", port, base);
        else
            print("\nLPT%u: Not found!", port);
    }
}

/// Keeps other loggers off the contest and off its bands, which another contest might name too.
std::optional<std::vector<platform::file_claim>> claim_files(const core::contest& current)
{
    // These views point into `current`, which must not change while they are in use.
    std::vector<std::string_view> paths{current.defname};
    for (const auto& def : current.bands) {
        const auto is_listed = [&](std::string_view path) { return platform::same_file(path, def.fname); };
        // Bands without a file have nothing to claim. A file that several bands name is listed
        // once, even if the paths are spelled differently, so that the logger does not compete
        // with itself for it.
        if (platform::file_exists(def.fname) && std::ranges::none_of(paths, is_listed))
            paths.push_back(def.fname);
    }

    std::vector<platform::file_claim> claims;
    for (const auto path : paths) {
        auto claim = platform::file_claim::take(path);
        // One refusal is enough: the claims taken so far go with the vector.
        if (!claim)
            return std::nullopt;
        claims.push_back(std::move(*claim));
    }
    return claims;
}

void welcome()
{
    ok_box(std::string(logo) + core::format("  %s %s", name, version),
           "Type callsign, report and locator. F10 opens the menu.");
}

std::optional<fatal_error> log_contest(workspace& work, const std::string& defname,
                                       const platform::arguments& words)
{
    if (defname.empty())
        return fatal_error{"No filename given, please run RESOLVA.EXE!"};
    auto contest = core::load_definitions(defname);
    // Loading fails in the same way for a missing and for an unreadable file, so the file's state
    // decides which text is given.
    if (!contest && platform::state_of_file(defname) != platform::file_state::missing)
        return fatal_error{" cannot be read!", defname};
    if (!contest)
        return fatal_error{" not found - please run RESOLVA.EXE!", defname};
    // Taken before the band files are read, and kept in this variable until the function returns,
    // so that the claims last as long as the logging.
    const auto claims = claim_files(*contest);
    if (!claims)
        return fatal_error{" is in use by another logger!", defname};

    work.contest = std::move(*contest);
    const auto& bands = work.contest.bands;
    const auto told = dialogs::load_all_definitions(work.contest);
    // Adds one state per flag, in the same order, each with an empty entry in the configured mode.
    for (const bool header_failure_shown : told)
        work.band_states.push_back(
            {.entry = entry_state(work.config.qso_mode), .header_failure_shown = header_failure_shown});
    check_headers(work);
    // Logging starts on the first band whose file was found: if band 0 has none and band 1 has
    // one, enable_band() gets 1.
    const auto first = std::ranges::find(bands, true, &core::definition::found);
    if (first == bands.end())
        return fatal_error{"No band has a contest file - please run RESOLVA.EXE!"};
    if (!dialogs::has_option(words, "-NOBASE"))
        load_call_index();
    if (!dialogs::has_option(words, "-NOMAP"))
        maps::load_map_data(work.map);

    enable_band(work, static_cast<std::size_t>(first - bands.begin()));
    welcome();
    do_logging(work);

    // The fatal returns above all come before the call index and the map are loaded, so these are
    // freed only here.
    kill_all_calls();
    work.contest.kill_definitions();
    maps::free_map_data(work.map);
    return std::nullopt;
}

std::optional<fatal_error> run_on_screen(workspace& work, const std::string& defname,
                                         const platform::arguments& words)
{
    const auto title = core::format("%s %s by %s, %s", name, version, author, release_date);
    // Centres the title. `lastrow` is the number of the last column here, so with 80 columns a
    // title of 43 characters would start at (80 - 43) / 2 = 18.
    const dialogs::full_screen screen((lastrow + 1 - static_cast<int>(title.size())) / 2, title);
    auto error = log_contest(work, defname, words);
    // The box needs the full screen, which is closed when this function returns; run() then
    // repeats the error on the terminal.
    if (error)
        ok_box("fatal error", error->in_box());
    return error;
}

} // namespace

int run(const platform::arguments& words)
{
    dialogs::print_banner(name, version, release_date, purpose);
    core::sec_start();
    print("Booting...\n");
    dstart();

    // Needed even if the command line names a contest, since it is read before the arguments are
    // looked at.
    const auto last_contest = core::read_last_contest();
    if (!last_contest)
        return stop_without("LASTCONT.QX", core::program_file("LASTCONT.QX"));
    const auto config = read_config_file(words);
    // The name serves as the path too, because this file is looked for in the current directory,
    // unlike LASTCONT.QX.
    if (!config)
        return stop_without(config_file, config_file);

    // The workspace has its own copy of the settings. set_up_ports() may change the rotor in it,
    // so later code must use `work.config` and not `config`.
    workspace work{.config = *config};
    dialogs::set_up_adapter(config->screen, "CGA/MDA");
    set_up_ports(work.config);
    print("\n\nStart logging...\n");
    load_prediction_data(work);

    platform::on_window_closed(say_goodbye);
    if (const auto error = run_on_screen(work, dialogs::contest_argument(words, *last_contest), words))
        return do_shutdown(*error);
    say_goodbye();
    return EXIT_SUCCESS;
}

} // namespace logger
