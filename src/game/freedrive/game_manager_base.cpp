/*
 * Each step of a session sets CurrentGameState, starts or stops the vehicle of the current level's
 * car, or does both. The car is looked up afresh on every call, so without a level or a car the
 * state still changes and the vehicle part is skipped. Pausing and resuming leave the state as it
 * was.
 */
#include "game/freedrive/game_manager_base.h"

#include "engine/scene/object.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/my_car_control.h"

namespace {

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

// Goes depth first and lists a parent before its children: an active A holding A1, followed by B,
// gives A, A1, B. An inactive child is left out with everything below it, and the group itself is
// not listed.
void CollectActive(const Object& parent, std::vector<Ref<Object>>& into) {
    for (Object* child : parent.Children()) {
        if (!child->IsActive()) continue;
        into.emplace_back(*child);
        CollectActive(*child, into);
    }
}

}  // namespace

void GameManagerBase::PopulateSpawnPoints() {
    spawnPoints.clear();
    if (spawnPointGroup) CollectActive(*spawnPointGroup, spawnPoints);
}

void GameManagerBase::NextGame() {
    CurrentGameState = GameManager::AllGameStates::INGAME;
    if (MyCarControl* car = Car()) car->StartVehicle();
}

void GameManagerBase::RePlayGame() {
    CurrentGameState = GameManager::AllGameStates::INGAME;
    if (MyCarControl* car = Car()) car->StopVehicle();
}

void GameManagerBase::ReTryGameWithNewCar() {
    CurrentGameState = GameManager::AllGameStates::INGAME;
    if (MyCarControl* car = Car()) car->StopVehicle();
    ReSetCar();
}

void GameManagerBase::PauseGame() {
    if (MyCarControl* car = Car()) car->StopVehicle();
}

void GameManagerBase::ResumeGame() {
    if (MyCarControl* car = Car()) car->StartVehicle();
}

void GameManagerBase::ReSetCar() {
    MyCarControl* car = Car();
    if (!car) return;
    // Each shared instance changes only if the car has that component; otherwise the former one
    // stays in place.
    if (Cars* cars = car->Self().GetInChildren<Cars>()) Cars::instance = cars;
    if (auto* settings = car->Self().GetInChildren<VehicleCharacterSettings>())
        VehicleCharacterSettings::instance = settings;
}

void GameManagerBase::ResetCarPoint() {
    VehicleCharacterSettings* settings = FindComponent<VehicleCharacterSettings>();
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    if (MyCarControl* car = Car(); car && points && points->PickUpPoint)
        car->Self().SetPosition(points->PickUpPoint->Self().Position());
    // The settings are woken even when the car could not be moved for want of a pick-up point.
    if (settings) settings->Self().SetActive(true);
}

void GameManagerBase::ReStartCarPoint() {
    const Ref<VehicleCharacterSettings>& settings = VehicleCharacterSettings::instance;
    if (!settings) return;
    Object& object = settings->Self();
    object.SetActive(false);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    // The object ends up active even if it was inactive before the call.
    object.SetActive(true);
}
