/*
 * Runs the seven joins that tie the customisation to its neighbours. They register functions and
 * handlers without looking up a current car, so none needs to exist yet.
 */
#include "game/customisation/register.h"

#include "game/customisation/links/ads_link.h"
#include "game/customisation/links/analytics_link.h"
#include "game/customisation/links/cars_link.h"
#include "game/customisation/links/garage_link.h"
#include "game/customisation/links/level_link.h"
#include "game/customisation/links/upsell_link.h"
#include "game/customisation/links/vehicle_link.h"

void RegisterCustomisation() {
    JoinCustomisationToCars();
    JoinCustomisationToAds();
    JoinCustomisationToLevel();
    JoinCustomisationToAnalytics();
    JoinCustomisationToVehicle();
    JoinCustomisationToUpsell();
    JoinCustomisationToGarage();
}
