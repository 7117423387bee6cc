/*
 * Points the ads' placement hook at CarCustomisation::GetAdplacement when JoinAdsLinks is called.
 */
#include "game/customisation/ads_link.h"

#include "game/ads/links/customisation_link.h"
#include "game/customisation/car_customisation.h"

void customisation::JoinAdsLinks() {
    AdsCustomisation::placement = CarCustomisation::GetAdplacement;
}
