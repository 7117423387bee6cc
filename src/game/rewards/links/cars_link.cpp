/*
 * Answers whether a car is unlocked by a crate, asking the crate model on each call.
 */
#include "game/rewards/links/cars_link.h"

#include "game/cars/links/rewards_link.h"
#include "game/rewards/crate_system_manager.h"

void JoinRewardsToCars() {
    CarsRewards::carInCrate.Join(
        [](const std::string& car) { return CrateSystemManager::Instance().IsThisCarUnlockByCrate(car); });
}
