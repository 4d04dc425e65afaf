/*
 * Keeps a band's header in step with its QSOs, in two ways. While logging, append_qso() takes the
 * new header from header_with(), which adds one contact to a copy of the old one. After a
 * correction, recount() clears the totals and rebuilds them, along with the lists of squares and
 * countries, from all QSOs. The header_matches functions compare stored totals with a count, and
 * restore_header() rebuilds the header from the lists as they stand.
 */
#include "core/totals.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

void update_average(header& h)
{
    // Needs the points and both QSO counts brought up to date first. The test also prevents a
    // division by zero when nothing scores.
    h.average = static_cast<std::uint16_t>(h.valid_qsos() > 0 ? h.points / h.valid_qsos() : 0);
}

void update_ODX(header& h, const qso& contact)
{
    // Strictly greater, so among equal distances the first QSO worked keeps the record, and one
    // without points cannot set it.
    if (contact.points > h.ODX) {
        h.ODX = contact.points;
        h.ODX_call = contact.call;
    }
}

void count_in(auto& square_or_country, const qso& contact)
{
    count_up(square_or_country.worked);
    square_or_country.points += contact.points;
}

// Must run before count_in() raises the country's count, since a count of 0 is what marks the
// country as new.
void count_country(header& h, const countryinfo* country)
{
    if (country == nullptr)
        count_up(h.unknown_pref);
    else if (country->worked == 0)
        count_up(h.countries);
}

/// A restart lists again the squares without points that a correction has taken out of the header's count.
bool adds_square(const band_log& log, const qso& contact)
{
    const auto* const square = log.find_square(contact.locator);
    // With 10 squares listed and 9 in the header, a scoring QSO in a listed square without points
    // raises the header to 10. Once the two agree, a listed square adds nothing.
    return square == nullptr ||
           (square->points == 0 && contact.points > 0 && log.h.squares < log.squares.size());
}

void count_qsos(band_log& log)
{
    log.h.qso_cnt = static_cast<std::uint16_t>(log.qsos.size());
    log.h.invalid = static_cast<std::uint16_t>(std::ranges::count(log.qsos, 0, &qso::points));
}

void count_squares(band_log& log)
{
    constexpr std::size_t most = std::numeric_limits<decltype(log.h.squares)>::max();
    // The header has one byte for this, so 300 squares are stored as 255.
    log.h.squares = static_cast<std::uint8_t>(std::min(log.squares.size(), most));
}

// Adds in 32 bits, since a field such as a QSO's points has only 16.
template <class Items, class Field>
std::uint32_t sum_of(const Items& items, Field field)
{
    std::uint32_t sum = 0;
    for (const auto& item : items)
        sum += item.*field;
    return sum;
}

} // namespace

header header_with(const band_log& log, const qso& contact)
{
    // Works on a copy: the log stays unchanged, and a caller can look at the outcome before the
    // QSO is listed.
    header h = log.h;
    ++h.qso_cnt;
    if (contact.points == 0)
        ++h.invalid;
    h.points += contact.points;
    update_ODX(h, contact);
    update_average(h);
    if (log.countries.has_table())
        count_country(h, log.countries.country_of(contact.call));
    if (adds_square(log, contact))
        count_up(h.squares);
    return h;
}

void append_qso(band_log& log, const qso& contact)
{
    // Must come first: whether the country and the square are new is read from the log as it was
    // before this QSO.
    log.h = header_with(log, contact);
    log.add_qso(contact);
    // Receives the counts that header_with() has put into the header already; it is dropped
    // afterwards.
    load_counts already_in_header;
    make_stat(log, already_in_header, contact);
}

void find_ODX(band_log& log)
{
    log.h.ODX = 0;
    log.h.ODX_call = {};
    for (const auto& contact : log.qsos)
        update_ODX(log.h, contact);
}

void calc_squares(band_log& log)
{
    // The old list must go first, or its squares would be counted on top. Squares that only dupes
    // had reached do not come back.
    log.kill_all_squares();
    for (const auto& contact : log.qsos) {
        if (contact.points == 0)
            continue;
        auto* const square = log.find_square(contact.locator);
        count_in(square != nullptr ? *square : log.add_square(contact.locator), contact);
    }
    count_squares(log);
}

void calc_countries(band_log& log)
{
    if (!log.countries.has_table())
        return;
    log.h.countries = log.h.unknown_pref = 0;
    // All countries must be at 0 before the pass, because count_country() takes the first QSO that
    // finds a 0 for a new country.
    for (auto& country : log.countries)
        country.points = country.worked = 0;
    for (const auto& contact : log.qsos) {
        if (contact.points == 0)
            continue;
        auto* const country = log.countries.country_of(contact.call);
        count_country(log.h, country);
        if (country != nullptr)
            count_in(*country, contact);
    }
}

// The average also depends on qso_cnt and invalid, so after a change to the list count_qsos() has
// to run before this.
void calc_points(band_log& log)
{
    log.h.points = sum_of(log.qsos, &qso::points);
    update_average(log.h);
}

void recount(band_log& log)
{
    count_qsos(log);
    find_ODX(log);
    calc_squares(log);
    calc_points(log);
    calc_countries(log);
}

bool header_matches(const header& h, std::size_t qsos, std::uint32_t points)
{
    return h.qso_cnt == qsos && h.points == points;
}

bool header_matches_qsos(const band_log& log)
{
    return header_matches(log.h, log.qsos.size(), sum_of(log.qsos, &qso::points));
}

bool header_matches_squares(const band_log& log)
{
    // Each QSO counts in one square, so the squares' sums must equal the header's QSOs and points.
    // This holds only while dupes are counted in the squares too, which calc_squares() does not
    // do.
    return log.h.qso_cnt == sum_of(log.squares, &squareinfo::worked) &&
           log.h.points == sum_of(log.squares, &squareinfo::points);
}

void restore_header(band_log& log)
{
    count_qsos(log);
    // Takes the list of squares as it is, including those without points, where recount() would
    // rebuild it from scoring QSOs.
    count_squares(log);
    find_ODX(log);
    calc_points(log);
}

bool scores_elsewhere(const band_log& log, std::size_t index, std::string_view barecall)
{
    return std::ranges::any_of(log.qsos, [&](const qso& other) {
        // Compares addresses and not contents, so a second QSO with identical fields still counts
        // as another. The index must lie within the list.
        return &other != &log.qsos[index] && other.points != 0 && other.barecall == barecall;
    });
}

} // namespace core
