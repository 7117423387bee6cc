#include "game/upsell/register.h"

#include "game/upsell/ads_link.h"

void RegisterUpsell() {
    upsell::JoinAdsLinks();
}
