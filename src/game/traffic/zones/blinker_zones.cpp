/*
 * Rewards a signalled turn by pairing gates across a junction's arms with the area inside it. A
 * gate crossed while the area is inactive marks the arm of arrival; one crossed while it is active
 * is an exit, where the blinker is compared with the marked arms. Both sides share the area's
 * `isActive` and `myCar`.
 */
#include "game/traffic/zones/blinker_zones.h"

#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/promotion/game_services_helper.h"
#include "game/traffic/level_link.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr Stored<bool> kBlinkerTutorialComplete{"blinkerTutorialComplete", false};

bool SawCarArrive(const Ref<TurnSubColliders>& gate) {
    return gate && gate->enterFromThisSide;
}

}  // namespace

void BlinkerReward::OnCarEnter() {
    // Still set if the car was switched off inside and never left; `isActive` then still holds as
    // well.
    if (myCar) return;
    if (!kBlinkerTutorialComplete) {
        TrafficHud::blinkersExplained.Raise();
        kBlinkerTutorialComplete = true;
    }
    myCar = CarAbove();
    isActive = true;
}

// The flags keep the last blinker seen, even after it goes out; they change only when one is lit.
void BlinkerReward::OnCarStay() {
    if (!myCar) return;
    if (myCar->isLeftBlinkerOn) {
        leftBlinkerStarted = true;
        rightBlinkerStarted = false;
    } else if (myCar->isRightBlinkerOn) {
        rightBlinkerStarted = true;
        leftBlinkerStarted = false;
    }
}

void BlinkerReward::OnCarExit() {
    isActive = false;
    myCar = nullptr;
}

void TurnSubColliders::OnStart() {
    if (Self().Parent()) rewardCol = Self().Parent()->Get<BlinkerReward>();
}

void TurnSubColliders::OnCarEnter() {
    if (!rewardCol) return;
    if (!rewardCol->isActive) {
        enterFromThisSide = true;
        return;
    }
    // The junction's area holds the car that is leaving through here.
    const VehicleControl* car = rewardCol->myCar ? rewardCol->myCar.Get() : player_car::Find();
    if (!car) return;
    // Example: a car from the south leaves by the west arm, a left turn. The west gate's
    // `rightSide` is the south gate, which saw it arrive, so a left blinker lit at this moment
    // earns the praise.
    if (car->isLeftBlinkerOn && SawCarArrive(rightSide)) {
        Praise("Correct left");
    } else if (car->isRightBlinkerOn && SawCarArrive(leftSide)) {
        Praise("Correct right");
    }
}

void TurnSubColliders::Praise(std::string_view logLine) const {
    GameServicesHelper::UnlockAchievements(VNLGameConstants::ACH_Quick_Learner);
    LogInfo(logLine);
    rule_steps::RewardAndTotal(VNLGameConstants::BlinkersCoinsReward, ConsumableChangeType::EarnedInLevelExtra,
                               reason2);
}
