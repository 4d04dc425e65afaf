/*
 * Holds a band's QSOs and keeps the counts for its countries and squares. Adding a QSO to the list
 * does not count it: that is make_stat's work, which books one contact to its country, its square
 * and the load counters. Squares stay sorted by name, so finding and adding share one binary
 * search, while QSOs are searched from the front.
 */
#include "core/band_log.h"

#include "core/locator.h"
#include "core/trace.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

template <std::size_t Width>
const qso* first_with(const guarded_vector<qso>& qsos, fixed_text<Width> qso::*field, std::string_view text)
{
    // Whole fields compare much faster than texts, and a dupe check runs through the whole log.
    const fixed_text<Width> wanted = text;
    // A text that does not survive the conversion, such as one too long for the field, can equal
    // no field. Without this test its shortened form could find the wrong QSO.
    const auto found = wanted == text ? std::ranges::find(qsos, wanted, field) : qsos.end();
    return found != qsos.end() ? &*found : nullptr;
}

// Gives the first square whose name is not less than the wanted one, or the end. That is also
// where a new square belongs.
auto place_of(const guarded_vector<squareinfo>& squares, std::string_view name)
{
    return std::ranges::lower_bound(squares, name, {},
                                    [](const squareinfo& square) { return square.name.view(); });
}

} // namespace

void band_log::add_qso(const qso& contact)
{
    error_log("add_qso()", "Allocating memory");
    qsos.push_back(contact);
}

const qso* band_log::find_qso(std::string_view barecall) const
{
    return first_with(qsos, &qso::barecall, barecall);
}

const qso* band_log::find_locator(std::string_view locator) const
{
    return first_with(qsos, &qso::locator, locator);
}

const squareinfo* band_log::find_square(std::string_view locator) const
{
    const auto name = square_of(locator);
    const auto place = place_of(squares, name);
    // The search lands on the next name if the wanted one is missing: with JO31 and JO33 in the
    // list, JO32 leads to JO33, so the name is compared.
    return place != squares.end() && place->name == name ? &*place : nullptr;
}

squareinfo* band_log::find_square(std::string_view locator)
{
    return const_cast<squareinfo*>(std::as_const(*this).find_square(locator));
}

squareinfo& band_log::add_square(std::string_view locator)
{
    error_log("add_square()", "Allocating memory");
    const auto name = square_of(locator);
    // Inserting at this place keeps the order that place_of depends on. It may move other squares,
    // so earlier pointers to them no longer hold.
    return *squares.insert(place_of(squares, name), {.name = name});
}

int band_log::squares_in_total() const
{
    const auto existing =
        std::ranges::count_if(squares, [](const squareinfo& square) { return valid_square(square.name); });
    // With 5 in the header and 4 valid squares the total is 4; with 3 in the header it is 3.
    return static_cast<int>(std::min<std::ptrdiff_t>(h.squares, existing));
}

void band_log::kill_all_qso()
{
    error_log("kill_all_qso()", "Called");
    qsos = guarded_vector<qso>();
}

void band_log::kill_all_squares()
{
    error_log("kill_all_squares()", "Called");
    squares = guarded_vector<squareinfo>();
}

void band_log::kill_all_prefixes()
{
    error_log("kill_all_prefixes()", "Called");
    countries = country_list();
}

void make_stat(band_log& log, load_counts& counts, const qso& contact)
{
    // The country is counted while its worked count is still zero, before that count goes up, so
    // it enters the total once.
    if (auto* country = log.countries.country_of(contact.call)) {
        if (country->worked == 0)
            count_up(counts.countries);
        count_up(country->worked);
        country->points += contact.points;
    } else {
        count_up(counts.pref_not_found);
    }
    if (contact.points == 0)
        count_up(counts.invalid);

    auto* square = log.find_square(contact.locator);
    if (square == nullptr)
        square = &log.add_square(contact.locator);
    count_up(square->worked);
    square->points += contact.points;
}

start_count::start_count(band_log& log) : log_(log)
{
    // The countries stay in the list with zero counts because make_stat looks them up there;
    // squares can go, since it adds them again.
    for (auto& country : log.countries)
        country.worked = country.points = 0;
    log.kill_all_squares();
}

load_counts start_count::counts() const
{
    if (log_.countries.has_table())
        return counts_;
    // The invalid count is still the fresh one, as it depends on points and not on the prefix
    // table.
    return {log_.h.countries, log_.h.unknown_pref, counts_.invalid};
}

} // namespace core
