/*
 * Starts the program and returns the main menu's exit code; the settings are read first because
 * the adapter is set up from them, and the contest is opened before the menu runs.
 */
#include "evaluation/resolva.h"

#include "evaluation/main_menu.h"
#include "services/boxes.h"

namespace evaluation {

int run(const platform::arguments& words)
{
    const auto title = dialogs::start_up(program_name, program_version, program_date);
    services::y_means_yes = false;

    workspace work{read_settings(words)};
    dialogs::set_up_adapter(work.config.screen);

    const dialogs::full_screen screen(title);
    work.current = open_contest(dialogs::contest_argument(words, core::read_last_contest().value_or("")));
    return run_main_menu(work, words);
}

} // namespace evaluation
