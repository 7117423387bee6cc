#include "game/upsell/register.h"

#include "game/upsell/ads_link.h"
#include "game/upsell/cars_link.h"

void RegisterUpsell() {
    upsell::JoinCarsLinks();
    upsell::JoinAdsLinks();
}
