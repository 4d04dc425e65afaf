#include "logger/classification.h"

#include "logger/call_items.h"
#include "logger/items.h"
#include "logger/locator_items.h"
#include "logger/qso_list.h"
#include "logger/report_items.h"

namespace logger {
namespace {

bool take_mark(std::string_view& item, std::string_view mark)
{
    const bool marked = item.starts_with(mark);
    item.remove_prefix(marked ? mark.size() : 0);
    return marked;
}

bool is_callsign(std::string_view item)
{
    return !core::splitcall(item).call.empty();
}

void do_pattern(workspace& work, std::string_view item)
{
    print_qso(work, item.substr(1));
}

void take_by_shape(workspace& work, std::string_view item)
{
    auto& entry = work.entry();
    if (take_mark(item, "L:") || core::is_loc(item))
        calc_loc(work, item);
    else if (valid_time(item))
        do_time(entry, item);
    else if (valid_rst(item, entry.qso_mode))
        do_rst(entry, item);
    else if (valid_pattern(item))
        do_pattern(work, item);
    else if (valid_suffix(item))
        do_suffix(work, item);
    else if (valid_prefix(item))
        do_prefix(work, item);
    else if (is_callsign(item))
        do_call(work, core::splitcall(item));
}

} // namespace

void take_item(workspace& work, std::string_view item)
{
    if (item.starts_with('/'))
        do_add(work.entry(), item);
    else if (take_mark(item, "C:") && is_callsign(item))
        do_call(work, core::splitcall(item));
    else
        take_by_shape(work, item);
}

} // namespace logger
