/*
 * Notices that the player's car has overturned or entered a catching volume, takes a life and asks
 * for the car to be put back. While the level can go on, Respawn raises CarIsNotStable; a
 * respawner answers, and its CarRespawned signal clears isRespawned, which arms the detector
 * again. If the last life is gone, the level is lost and Update waits for a revive before it asks.
 */
#include "game/vehicle/respawn/automatic_respawn.h"

#include "engine/base/log.h"
#include "game/analytics/analytics.h"
#include "game/core/game_constants.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/surroundings.h"

void RespawnDetector::OnEnable() {
    // Free drive puts the car back through its own respawn and says so on its own signal. Deaf to it, a detector would
    // stay pending after the city's first respawn and let a second flip or fall go uncaught, leaving the car stopped.
    SavePointRespawn::CarRespawned.Add(*this, &RespawnDetector::CarIsRespawned);
    OWSafePointRespawn::CarRespawned.Add(*this, &RespawnDetector::CarIsRespawned);
}

void RespawnDetector::OnDisable() {
    SavePointRespawn::CarRespawned.Remove(*this);
    OWSafePointRespawn::CarRespawned.Remove(*this);
}

void RespawnDetector::Respawn() {
    CarLevel::Level& level = CarLevel::Current();
    CarHud::Hud* hud = CarHud::current();
    if (hud) hud->ShowControls(false);
    const Ref<MyCarControl> car = level.PlayerCar();
    car->StopVehicle();
    // Set before CarIsNotStable goes out, because the answer to that signal clears the flag; until
    // then the detector takes no further life.
    isRespawned = true;
    level.TakeLife();
    LifeTaken();
    if (hud) {
        hud->UpdateDamage();
        hud->ReleasePedals();
        hud->ResetBackward();
    }
    if (level.CurrentDamage() > 0 || GameConstants::isReviveOn) {
        AutomaticRespawn::CarIsNotStable();
        VNLFirebaseEventsManager::RespawnFirebaseEvent(++AutomaticRespawn::totalSpawns);
        return;
    }
    level.SetGameLost();
    // isRespawned stays set as well, so the car lying there is not charged again before Update
    // sees the level back in play.
    strandedCar = car;
    CheckForGameLose();
}

void RespawnDetector::CheckForGameLose() {
    if (EventHandler::IsEventActive()) EventHandler::Registered()->Failed();
}

void RespawnDetector::Update() {
    const CarLevel::Level* level = CarLevel::current();
    if (!strandedCar || !level) return;
    if (strandedCar != level->PlayerCar()) {
        strandedCar = nullptr;  // Another car took its place.
    } else if (level->IsInGame()) {
        strandedCar = nullptr;
        AutomaticRespawn::CarIsNotStable();
    }
}

void AutoRespawnHandler::Update() {
    RespawnDetector::Update();
    const MyCarControl* car = vehicle::PlayerCar();
    // Up().y is the cosine of the tilt: -0.5 means 120 degrees, so a car on its side, at about 0,
    // does not count.
    if (car && !isRespawned && car->Self().Up().y < -0.5f) Respawn();
}

void AutomaticRespawn::LifeTaken() {
    isAutomaticRespawn = isAutomaticRespawnForFirebaseTypeRespawnBool = true;
}

void AutomaticRespawn::OnStart() {
    if (!instance) instance = this;
    totalSpawns = 0;
}

void AutomaticRespawn::OnDestroy() {
    if (instance != this) return;
    // Another volume takes over the role; with several left, the last one found wins.
    for (AutomaticRespawn* volume : FindComponents<AutomaticRespawn>()) {
        if (volume != this) instance = volume;
    }
}

void AutomaticRespawn::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !vehicle::PlayerCar()) return;
    LogError(std::string("car triggered to get respawn..?? ") + (isRespawned ? "True" : "False"));
    if (isRespawned) return;
    Respawn();
}
