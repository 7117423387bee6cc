#include "game/upsell/register.h"

#include "game/upsell/cars_link.h"
#include "game/upsell/links/ads_link.h"

void RegisterUpsell() {
    upsell::JoinCarsLinks();
    JoinUpsellToAds();
}
