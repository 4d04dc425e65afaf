/*
 * Writes the report's sections on totals, distance border, hours and countries. Overall figures
 * and the base of each percentage come from the log's header, while hourly figures are tallied
 * afresh from the QSOs. The two sections on best hours share write_best_hours() and differ in the
 * tally member they rank by and in how they end a line.
 */
#include "core/tallies.h"
#include "core/text.h"
#include "printouts/report_sections.h"

namespace printouts {
namespace {

using core::percent_text;
using core::plural;
using core::tally;

constexpr std::size_t best_hours = 5;

/// The end of a line that gives the share of an hour or a country.
void write_shares(text_stream& f, const core::header& h, tally part)
{
    f.printf("%3u QSO%s %s with %6u points %s\n", part.qsos, plural(part.qsos, " "),
             percent_text(part.qsos, h.qso_cnt).c_str(), part.points,
             percent_text(part.points, h.points).c_str());
}

// The member pointer picks what is ranked and shown; write_value gets that number and must end the
// line itself.
template <class WriteValue>
void write_best_hours(text_stream& f, const core::band_log& log, std::uint32_t tally::*value,
                      WriteValue write_value)
{
    const auto hours = core::tally_by_hour(log.qsos);
    const auto ranked = core::ranking(hours, value);
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        // From the sixth place on, an hour is listed only if it equals the one before. Values 9,
        // 8, 7, 6, 5, 5, 4 give six lines: the second 5 ties with the fifth place, and 4 ends the
        // list.
        if (place >= best_hours && ranked[place]->*value != ranked[place - 1]->*value)
            break;
        // The ranking points into the tallies, which are indexed by hour of the day, so the
        // distance from their start is the hour. A ranking of copies would break this.
        const auto hour = static_cast<int>(ranked[place] - hours.data());
        f.printf("  %02d:00 - %02d:59 :", hour, hour);
        write_value(ranked[place]->*value);
    }
    f.put("\n");
}

} // namespace

void allgemein(text_stream& f, const core::band_log& log, std::string_view band)
{
    const auto& h = log.h;
    f.put("\noverview:\n\n");
    f.printf("     contest results %s - %s\n\n", h.owncall.c_str(), h.desc.c_str());
    f.printf("  band                 : %s\n\n", std::string(band).c_str());
    f.printf("  locator              : %s\n", h.ownloc.c_str());
    f.printf("  total QSOs           : %d", h.qso_cnt);
    if (h.invalid != 0)
        f.printf(" (%d invalid)", h.invalid);
    f.printf("\n  points               : %u\n", h.points);
    f.printf("  points/QSO           : %d\n\n", h.average);
    f.printf("  logged WAE-countries : %d\n", h.countries);
    f.printf("  logged squares       : %d\n\n", h.squares);

    // Takes the first QSO with that call and leaves the line out if there is none. Its points are
    // printed as kilometres.
    const auto odx = std::ranges::find(log.qsos, h.ODX_call, &core::qso::call);
    if (odx != log.qsos.end())
        f.printf("  ODX: %s in %s (%d km) at %02d:%02d UTC\n\n", odx->call.c_str(), odx->locator.c_str(),
                 odx->points, odx->hour, odx->min);
}

std::size_t count_qsos_over(const core::band_log& log, std::uint16_t grenze)
{
    // The border itself is not over: with 500, a QSO of 500 points is left out and one of 501
    // counts. qsos_ueber() makes the same comparison for its lines, and the two must stay alike
    // for the number to match the list.
    return static_cast<std::size_t>(
        std::ranges::count_if(log.qsos, [grenze](const core::qso& q) { return q.points > grenze; }));
}

void qsos_ueber(text_stream& f, const core::band_log& log, std::uint16_t grenze)
{
    f.printf("\nQSOs over %dkm:\n\n", grenze);
    f.put("   UTC   callsign      locator   QRB   remarks\n");
    f.put("  ===============================================================\n");
    for (const auto& q : log.qsos)
        if (q.points > grenze)
            f.printf("  %02d:%02d  %-12s  %s  %4dkm\n", q.hour, q.min, q.call.c_str(), q.locator.c_str(),
                     q.points);

    if (const auto count = count_qsos_over(log, grenze); count != 0)
        f.printf("\n  %zu QSO%s over %dkm in total\n", count, plural(count), grenze);
    else
        f.put("  NONE!\n");
    f.put("\n");
}

void zeitverlauf(text_stream& f, const core::band_log& log)
{
    const auto hours = core::tally_by_hour(log.qsos);
    f.put("\nlogged QSOs and points every hour:\n\n");
    int active_hours = 0;
    // Makes a run of idle hours leave a single blank line. An active hour sets the flag, the first
    // idle one writes the blank line and clears it, and further idle ones write nothing. It starts
    // set, so idle hours at the beginning leave their blank line too.
    bool gap_due = true;
    for (int gone = 0; gone < core::hours_per_day; ++gone) {
        // The loop counts hours since the start of the contest, but the tallies are indexed by
        // hour of the day, so the count is converted first.
        const int hour = core::contest_hour(gone);
        const bool active = hours[hour].qsos != 0;
        if (active) {
            f.printf("  %02d:00 - %02d:59:", hour, hour);
            write_shares(f, log.h, hours[hour]);
            ++active_hours;
        } else if (gap_due) {
            f.put("\n");
        }
        gap_due = active;
    }
    // Still set if the last hour was active; the blank line before the closing sentence is then
    // missing and is added here.
    if (gap_due)
        f.put("\n");
    f.printf("  operating %d of 24 hours\n\n", active_hours);
}

void laender(text_stream& f, const core::band_log& log)
{
    f.put("\nlogged WAE-countries:\n\n");
    for (const auto* country : core::ranking(log.countries, &core::countryinfo::worked)) {
        f.printf("  %-20s - ", country->name_eng.c_str());
        // The braces rely on tally taking its QSOs before its points.
        write_shares(f, log.h, {country->worked, country->points});
    }
    f.printf("\n  %d WAE-countries in total\n\n", log.h.countries);
}

void top_five_stunden_qsos(text_stream& f, const core::band_log& log)
{
    f.put("\nBest five hours by QSOs:\n\n");
    write_best_hours(f, log, &tally::qsos, [&](std::uint32_t qsos) {
        f.printf("%3u QSOs %s\n", qsos, percent_text(qsos, log.h.qso_cnt).c_str());
    });
}

void top_five_stunden_punkte(text_stream& f, const core::band_log& log)
{
    f.put("\nBest five hours by points:\n\n");
    write_best_hours(f, log, &tally::points, [&](std::uint32_t points) {
        f.printf("%6u points %s\n", points, percent_text(points, log.h.points).c_str());
    });
}

} // namespace printouts
