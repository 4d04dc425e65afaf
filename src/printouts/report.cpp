/*
 * Keeps which sections a contest report holds and in what order, and puts the report together.
 * toggle() numbers the entries of the section table, chosen() turns those numbers into a sequence,
 * and report_bytes() lets each chosen section append itself to one stream in that sequence before
 * the closing line.
 */
#include "printouts/report.h"

#include "core/tallies.h"
#include "printouts/report_sections.h"

namespace printouts {

// A name without the blank is returned unchanged, so the border may be passed for any section.
std::string report_des::title(std::string_view border) const
{
    constexpr std::string_view blank = "%s";
    std::string text(name);
    const auto place = text.find(blank);
    return place == std::string::npos ? text : text.replace(place, blank.size(), border);
}

section_table init_statistics()
{
    return {{
        {section::overview, "General overview"},
        {section::qsos_over_border, "QSOs over %s km"},
        {section::every_hour, "Points/QSOs every hour"},
        {section::countries, "Logged countries"},
        {section::square_list, "Logged squares (list)"},
        {section::square_map, "Logged squares (map)"},
        {section::squares_by_qsos, "Top Ten of squares by QSOs"},
        {section::squares_by_points, "Top Ten of squares by points"},
        {section::hours_by_qsos, "Top Five of hours by QSOs"},
        {section::hours_by_points, "Top Five of hours by points"},
        {section::distances, "Points/QSOs by distance"},
    }};
}

void report_plan::toggle(section code)
{
    // The search result is used unchecked, so the table must hold every code that is passed in.
    auto& toggled = *std::ranges::find(report, code, &report_des::code);
    if (toggled.pos == 0) {
        toggled.pos = static_cast<int>(chosen().size()) + 1;
        return;
    }
    // Closes the gap: taking out place 2 of 1, 2, 3 turns 3 into 2. The section's own place is
    // cleared after the loop, since the loop still compares with it.
    for (auto& other : report)
        if (other.pos > toggled.pos)
            --other.pos;
    toggled.pos = 0;
}

std::vector<const report_des*> report_plan::chosen() const
{
    // ranking() puts the greatest value first, so the places are negated: -1 comes before -2. The
    // pointers lead into this plan's table and are valid no longer than it.
    return core::ranking(report, [](const report_des& each) { return -each.pos; });
}

std::string report_bytes(const report_plan& plan, const core::band_log& log, std::string_view band,
                         const char* program_version)
{
    text_stream f;
    for (const auto* chosen : plan.chosen()) {
        switch (chosen->code) {
        case section::overview: allgemein(f, log, band); break;
        case section::qsos_over_border: qsos_ueber(f, log, plan.km_grenze); break;
        case section::every_hour: zeitverlauf(f, log); break;
        case section::countries: laender(f, log); break;
        case section::square_list: grossfelder_liste(f, log); break;
        case section::square_map: grossfelder_karte(f, log); break;
        case section::squares_by_qsos: top_ten_grossfelder_qsos(f, log); break;
        case section::squares_by_points: top_ten_grossfelder_punkte(f, log); break;
        case section::hours_by_qsos: top_five_stunden_qsos(f, log); break;
        case section::hours_by_points: top_five_stunden_punkte(f, log); break;
        case section::distances: entfernungen(f, log); break;
        }
    }
    f.printf("\n  This report was compiled by Tarvolin %s\n\n", program_version);
    return f.bytes();
}

} // namespace printouts
