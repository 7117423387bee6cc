/*
 * Registers the offer manager's category list setup on carsRead, held by Forever().
 */
#include "game/upsell/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/upsell_link.h"
#include "game/upsell/car_upsell_manager.h"

void upsell::JoinCarsLinks() {
    CarsUpsell::carsRead.Add(Forever(), &CarUpsellManager::SetCarCategoryList);
}
