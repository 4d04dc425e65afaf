/*
 * Selects QSOs by bare call and returns pointers into the caller's log, which must outlive them
 * and not move.
 */
#include "printouts/label_order.h"

#include <unordered_map>

namespace printouts {

core::guarded_vector<const core::qso*> qsos_to_confirm(std::span<const core::qso> qsos,
                                                       const core::qso_mask& mask)
{
    std::unordered_map<std::string_view, const core::qso*> first_scoring;
    core::guarded_vector<const core::qso*> calls;
    for (const auto& q : qsos) {
        if (q.points == 0)
            continue;
        // Noted before the mask is tried, so the QSO listed may itself not fit it. Two fitting
        // QSOs with one station list the same pointer twice.
        const auto* first = first_scoring.try_emplace(q.barecall.view(), &q).first->second;
        if (core::qso_match(q, mask))
            calls.push_back(first);
    }
    callsort(calls, &core::qso::barecall);
    return calls;
}

const core::qso* qso_to_thank_for(std::span<const core::qso> qsos, std::string_view barecall)
{
    const core::qso* first = nullptr;
    for (const auto& q : qsos) {
        // An empty bare call matches nothing, not even an empty request.
        if (q.barecall.empty() || q.barecall != barecall)
            continue;
        if (q.points != 0)
            return &q;
        if (first == nullptr)
            first = &q;
    }
    return first;
}

} // namespace printouts
