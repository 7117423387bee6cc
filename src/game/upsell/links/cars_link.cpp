/*
 * Passes the catalogue's reading on to the offer manager, through a listener joined for good.
 */
#include "game/upsell/links/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/upsell_link.h"
#include "game/upsell/car_upsell_manager.h"

void JoinUpsellToCars() {
    CarsUpsell::carsRead.Add(Forever(), &VNL::CarUpsellDecisionTree::CarUpsellManager::SetCarCategoryListFromCatalogue);
}
