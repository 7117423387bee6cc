/*
 * Lets the ads ask `CarCustomisation::GetAdplacement` for a placement.
 */
#include "game/customisation/links/ads_link.h"

#include "game/ads/customisation_link.h"
#include "game/customisation/car_customisation.h"

void JoinCustomisationToAds() {
    AdsCustomisation::placement.Join(CarCustomisation::GetAdplacement);
}
