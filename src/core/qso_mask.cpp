/*
 * Decides whether a QSO belongs to a selection: qso_match() joins range tests on number, time,
 * distance and direction with wildcard tests on callsign and locator, and one failed test rejects
 * the QSO.
 */
#include "core/qso_mask.h"

#include "core/locator.h"
#include "core/wildmat.h"

namespace core {
namespace {

bool within(int value, int lowest, int highest)
{
    // A highest of 0 lifts the upper bound: with lowest 5 and highest 0, 700 passes.
    return value >= lowest && (highest == no_upper_limit || value <= highest);
}

bool in_time_window(const qso& q, const qso_mask& qm)
{
    const int minute = time2min(q.hour, q.min);
    return minute >= time2min(qm.min_hour, qm.min_minute) && minute <= time2min(qm.max_hour, qm.max_minute);
}

bool in_sector(const qso& q, const qso_mask& qm)
{
    // Without the last test, a value from no_direction up would fail the upper bound.
    return q.direction >= qm.min_deg && (q.direction <= qm.max_deg || q.direction >= no_direction);
}

} // namespace

bool qso_match(const qso& q, const qso_mask& qm)
{
    return within(q.nr, qm.min_nr, qm.max_nr) && in_time_window(q, qm) &&
           within(q.points, qm.min_qrb, qm.max_qrb) && in_sector(q, qm) &&
           (wildmat(q.barecall, qm.call) || wildmat(q.call, qm.call)) && wildmat(q.locator, qm.loc);
}

} // namespace core
