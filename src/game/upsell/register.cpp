#include "game/upsell/register.h"

#include "game/upsell/cars_link.h"

void RegisterUpsell() {
    upsell::JoinCarsLinks();
}
