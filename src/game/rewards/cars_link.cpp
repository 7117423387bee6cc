/*
 * Hooks the crate manager's reserved-car check into the garage's car link.
 */
#include "game/rewards/cars_link.h"

#include "game/cars/links/rewards_link.h"
#include "game/rewards/crate_system_manager.h"

void rewards::JoinCarsLinks() {
    CarsRewards::carInCrate.Join(CrateSystemManager::IsThisCarUnlockByCrate);
}
