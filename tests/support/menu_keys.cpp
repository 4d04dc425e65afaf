/*
 * Builds flat key lists that lead through menus by counting rows: a choice of 2 becomes down,
 * down, Enter, and a choice of 0 just Enter.
 */
#include "support/menu_keys.h"

namespace support {

using platform::key;

keys menus(std::initializer_list<int> choices, const keys& then)
{
    keys typed;
    for (const int rows_down : choices) {
        typed.insert(typed.end(), rows_down, key::down);
        typed.emplace_back("\r");
    }
    typed.insert(typed.end(), then.begin(), then.end());
    return typed;
}

keys logger_menu(int rows_down, const keys& then)
{
    keys typed{"\r", key::f10};
    const auto rest = menus({rows_down}, then);
    typed.insert(typed.end(), rest.begin(), rest.end());
    return typed;
}

} // namespace support
