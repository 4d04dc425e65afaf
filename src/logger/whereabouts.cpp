/*
 * Passes the other station's locator on to the map and to the rotor; neither function changes the
 * workspace or the QSO.
 */
#include "logger/whereabouts.h"

#include "core/callsign.h"
#include "maps/qso_maps.h"
#include "services/pio.h"

namespace logger {

void show_on_map(const workspace& work, const core::qso& contact)
{
    const auto& h = work.log().h;
    if (!contact.locator.empty())
        maps::show_path(work.map, {h.owncall, h.ownloc},
                        {core::make_norm_call(contact.call), contact.locator});
}

void turn_antenna(const workspace& work, const core::qso& contact)
{
    const auto& config = work.config;
    // A station in the same locator as one's own gives no direction to turn to.
    if (config.rotor == 0 || contact.locator.empty() || contact.locator == work.log().h.ownloc)
        return;
    // The bearing is worked out anew from the locator, not taken from the QSO's `direction`.
    if (!services::pio_rotor(config.rotor, work.score_of(contact.locator).direction, config.rotor_ende))
        services::rotor_error_box(config.rotor);
}

} // namespace logger
