#include "game/vehicle/respawn/automatic_respawn.h"

#include "engine/base/log.h"
#include "game/analytics/analytics.h"
#include "game/core/game_constants.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/surroundings.h"

void RespawnDetector::OnEnable() {
    SavePointRespawn::CarRespawned.Add(*this, &RespawnDetector::CarIsRespawned);
    OWSafePointRespawn::CarRespawned.Add(*this, &RespawnDetector::CarIsRespawned);
}

void RespawnDetector::OnDisable() {
    SavePointRespawn::CarRespawned.Remove(*this);
    OWSafePointRespawn::CarRespawned.Remove(*this);
}

void RespawnDetector::Respawn() {
    GameManager& level = *GameManager::gameManager;
    isRespawned = true;
    level.myCar->StopVehicle();
    --level.currentDamage;
    if (const auto hud = UIManager::ui()) {
        vehicle::Show(hud->onScreenUIPanel, false);
        hud->UpdateDamage();
        hud->Accelerator(0);
        hud->Brake(0);
        hud->ResetBackward();
    }
    if (level.currentDamage > 0 || GameConstants::isReviveOn) {
        AutomaticRespawn::CarIsNotStable();
        VNLFirebaseEventsManager::RespawnFirebaseEvent(++AutomaticRespawn::totalSpawns);
        return;
    }
    level.currentGameState = GameManager::AllGameStates::GAMELOSE;
    strandedCar = level.myCar;
    CheckForGameLose();
}

void RespawnDetector::CheckForGameLose() {
    if (EventHandler::IsEventActive()) EventHandler::Registered()->Failed();
}

void RespawnDetector::Update() {
    if (!strandedCar || !vehicle::InLevel()) return;
    const GameManager& level = *GameManager::gameManager;
    if (level.myCar != strandedCar) {
        strandedCar = nullptr;  // Another car took its place.
    } else if (level.currentGameState == GameManager::AllGameStates::INGAME) {
        strandedCar = nullptr;
        AutomaticRespawn::CarIsNotStable();
    }
}

void AutoRespawnHandler::Update() {
    RespawnDetector::Update();
    const MyCarControl* car = vehicle::PlayerCar();
    if (car && !isRespawned && car->Self().Up().y < -0.5f) Respawn();
}

void AutomaticRespawn::OnStart() {
    if (!instance) instance = this;
    totalSpawns = 0;
}

void AutomaticRespawn::OnDestroy() {
    if (instance != this) return;
    for (AutomaticRespawn* volume : FindComponents<AutomaticRespawn>()) {
        if (volume != this) instance = volume;
    }
}

void AutomaticRespawn::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !vehicle::PlayerCar()) return;
    LogError(std::string("car triggered to get respawn..?? ") + (isRespawned ? "True" : "False"));
    if (isRespawned) return;
    isAutomaticRespawn = isAutomaticRespawnForFirebaseTypeRespawnBool = true;
    Respawn();
}
