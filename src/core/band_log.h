#pragma once

#include "core/prefixes.h"
#include "core/records.h"
#include "core/secmem.h"

#include <string_view>

namespace core {

/// One band in memory. A pointer into one of its lists holds until that list next changes.
struct band_log {
    header h;
    /// In the order of the file.
    guarded_vector<qso> qsos;
    /// Sorted by name.
    guarded_vector<squareinfo> squares;
    country_list countries;

    void add_qso(const qso& contact);

    /// The first QSO with this bare call, or null.
    const qso* find_qso(std::string_view barecall) const;
    /// The first QSO with this locator, or null.
    const qso* find_locator(std::string_view locator) const;

    /// The worked square in which the locator lies, or null.
    const squareinfo* find_square(std::string_view locator) const;
    squareinfo* find_square(std::string_view locator);
    /// The square must not be in the list yet.
    squareinfo& add_square(std::string_view locator);
    /// The header's count of squares, but never more than the squares of the list that exist: a damaged
    /// record's square is shown in no list, so no total counts it.
    int squares_in_total() const;

    void kill_all_qso();
    void kill_all_squares();
    void kill_all_prefixes();
};

/// The header's counters that loading a band counts afresh.
struct load_counts {
    std::uint8_t countries = 0;
    std::uint8_t pref_not_found = 0;
    std::uint16_t invalid = 0;

    bool operator==(const load_counts&) const = default;
};

/// Counts the QSO for its country and its square, whether it scores or not.
void make_stat(band_log& log, load_counts& counts, const qso& contact);

/// Counts a band as the logger's start does: every record that is taken, for its country and its square, in
/// the log's lists, which it empties of earlier counts first.
class start_count {
public:
    explicit start_count(band_log& log);

    void take(const qso& contact) { make_stat(log_, counts_, contact); }
    /// Without a prefix table the counts of countries are those of the log's header, which stand: a count
    /// would take every QSO for one of no known country.
    load_counts counts() const;

private:
    band_log& log_;
    load_counts counts_;
};

} // namespace core
