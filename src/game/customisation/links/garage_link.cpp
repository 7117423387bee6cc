/*
 * Adds the customisation screen whenever the garage reports its screen built, and offers the
 * police stop a list with one popup builder.
 */
#include "game/customisation/links/garage_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/customisation_link.h"
#include "game/customisation/screen/customisation_layout.h"
#include "game/level/customisation_link.h"

void JoinCustomisationToGarage() {
    CarsCustomisation::garageScreenBuilt.Add(Forever(), BuildCustomisationScreen);
    LevelCustomisation::policeLiveryOffers.Join([] { return std::vector<Builder>{BuildPoliceStopPopup}; });
}
