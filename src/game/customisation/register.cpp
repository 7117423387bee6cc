#include "game/customisation/register.h"

#include "game/customisation/ads_link.h"

void RegisterCustomisation() {
    customisation::JoinAdsLinks();
}
