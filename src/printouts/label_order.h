#pragma once

// Which QSOs get a label, and in what order.

#include "core/qso_mask.h"
#include "core/secmem.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

namespace printouts {

/// Whether `a` comes before `b`: '/' before the digits, those before the letters.
inline bool cmp_call(std::string_view a, std::string_view b)
{
    return a < b;
}

/// Sorts by the callsign that `call_of` takes from an entry, such as `&core::qso::call`. Equals keep their
/// order.
template <class Entries, class CallOf>
void callsort(Entries& entries, CallOf call_of)
{
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& one, const auto& other) {
        return cmp_call(std::invoke(call_of, one), std::invoke(call_of, other));
    });
}

/// One entry for every scoring QSO that fits the mask, sorted by bare call: the station's first QSO that
/// scores.
core::guarded_vector<const core::qso*> qsos_to_confirm(std::span<const core::qso> qsos,
                                                       const core::qso_mask& mask);

/// The station's first QSO that scores, failing that its first; null if it was not worked.
const core::qso* qso_to_thank_for(std::span<const core::qso> qsos, std::string_view barecall);

} // namespace printouts
