#include "logger/qso_list.h"

#include "core/text.h"
#include "core/wildmat.h"
#include "services/dvideo.h"

#include <algorithm>
#include <cstring>

namespace logger {

using namespace services;

namespace {

/// A filter runs through the whole log at every Enter. Looking for a piece of its plain text first spares
/// nearly all QSOs the far slower wildcard match.
class list_filter {
public:
    list_filter(std::string_view pattern, bool call_only) : pattern_(pattern), call_only_(call_only)
    {
        pattern.remove_prefix(std::min(pattern.find_first_not_of("*?"), pattern.size()));
        plain_text_ = pattern.substr(0, pattern.find_first_of("*?[\\"));
    }

    bool passes(const core::qso& contact) const
    {
        return matches(contact.call.c_str()) || matches(contact.barecall.c_str()) ||
               (!call_only_ && matches(contact.locator.c_str()));
    }

private:
    bool matches(const char* text) const
    {
        return std::strstr(text, plain_text_.c_str()) != nullptr && core::wildmat(text, pattern_);
    }

    std::string_view pattern_;
    std::string plain_text_;
    bool call_only_;
};

} // namespace

void print_empty_line(int y)
{
    dfill(whole_row(y), ' ', textcol);
    dprintf(0, y, textcol, "     │             │       │       │      │    ▒");
}

void print_qso_line(const core::qso& contact, int y)
{
    print_empty_line(y);
    dprintf(0, y, textcol, "%02u:%02u", contact.hour, contact.min);
    dprintf(6, y, textcol, "%-13s", contact.call.c_str());
    if (contact.nr < 10000) {
        dprintf(20, y, textcol, "%3s", contact.rst_TX.c_str());
        dprintf(contact.nr < 1000 ? 24 : 23, y, textcol, "%03u", contact.nr);
    } else {
        // Five digits leave the report two columns, enough for readability and strength.
        const std::string report(core::trim_left(contact.rst_TX));
        dprintf(20, y, textcol, "%2.2s%u", report.c_str(), contact.nr);
    }
    dprintf(28, y, textcol, "%7s", contact.rst_RX.c_str());
    dprintf(36, y, textcol, "%6s", contact.locator.c_str());
    // Beyond 9999 km the points come in thousands, so that the end mark stays.
    if (contact.points != 0)
        dprint(43, y, textcol, core::in_width(contact.points, 4));
    else
        dprint(43, y, textcol, " ***");
}

void print_qso(workspace& work, std::string_view pattern, bool call_only)
{
    auto& kept = work.entry().pattern;
    kept = pattern;
    const list_filter filter(kept, call_only);
    const auto& qsos = work.log().qsos;

    int y = lastline - 1;
    for (auto contact = qsos.rbegin(); contact != qsos.rend() && y >= first_list_row; ++contact)
        if (filter.passes(*contact))
            print_qso_line(*contact, y--);
    while (y >= first_list_row)
        print_empty_line(y--);
    show_pattern(kept);
}

void show_pattern(std::string_view pattern)
{
    dfill({59, 6, lastrow, 6}, ' ', titlecol);
    dprintf(59, 6, titlecol, "│");
    dprint(61, 6, titlecol, pattern);
}

} // namespace logger
