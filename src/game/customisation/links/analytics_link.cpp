/*
 * Answers the reports with the option numbers of the current `CarCustomisation`, read afresh at
 * each call.
 */
#include "game/customisation/links/analytics_link.h"

#include "game/analytics/links/customisation_link.h"
#include "game/customisation/car_customisation.h"

void JoinCustomisationToAnalytics() {
    ReportedCustomisation::fitted.Join([]() -> std::optional<FittedOptions> {
        const Ref<CarCustomisation> car = CarCustomisation::instance;
        // No value at all tells the reports that no customisation exists, which differs from one
        // with nothing fitted.
        if (!car) return std::nullopt;
        return FittedOptions{.color = car->_colorNumber,
                             .decal = car->_decalNumber,
                             .rim = car->_rimNumber,
                             .spoiler = car->_spoilerNumber,
                             .neon = car->_neonNumber,
                             .policeDecal = car->_policeDecalNumber};
    });
}
