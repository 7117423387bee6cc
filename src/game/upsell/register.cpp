#include "game/upsell/register.h"

#include "game/upsell/customisation_order.h"
#include "game/upsell/links/ads_link.h"
#include "game/upsell/links/cars_link.h"

void RegisterUpsell() {
    JoinUpsellToCars();
    JoinUpsellToAds();
    CarCustomisationUpsellOrderData::Register();
}
