#include "logger/inert.h"

namespace logger {

std::optional<core::callinfo> find_station(std::string_view /*call*/)
{
    return std::nullopt;
}

void load_call_index() {}

void load_locator_index() {}

void display_base_locs() {}

void kill_all_calls()
{
    call_cnt = 0;
}

void logging_help() {}

} // namespace logger
