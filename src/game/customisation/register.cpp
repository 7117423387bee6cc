#include "game/customisation/register.h"

#include "game/customisation/cars_link.h"
#include "game/customisation/links/ads_link.h"
#include "game/customisation/links/analytics_link.h"

void RegisterCustomisation() {
    customisation::JoinCarsLinks();
    JoinCustomisationToAds();
    JoinCustomisationToAnalytics();
}
