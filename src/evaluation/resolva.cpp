#include "evaluation/resolva.h"

#include "core/text.h"
#include "core/trace.h"
#include "evaluation/main_menu.h"
#include "services/boxes.h"
#include "services/dvideo.h"

namespace evaluation {

int run(const platform::arguments& words)
{
    core::start_log(std::nullopt);
    core::sec_start();
    dialogs::print_banner(program_name, program_version, program_date);
    services::dstart();
    services::y_means_yes = false;

    workspace work{read_settings(words)};
    dialogs::set_up_adapter(work.config.screen);

    const auto title = core::format("%s %s, %s", program_name, program_version, program_date);
    const dialogs::full_screen screen(40 - static_cast<int>(title.size()) / 2, title);
    work.current = open_contest(dialogs::contest_argument(words, core::read_last_contest().value_or("")));
    run_main_menu(work);
    return 0;
}

} // namespace evaluation
