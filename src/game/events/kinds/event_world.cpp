/*
 * Small steps that the challenge events are put together from: car, lives, cameras, map, scenes
 * and event state. Most look up a shared instance and do nothing when it is absent, so they can be
 * called while the level or its HUD is not there. AcceptInOwnCar and RetryRoutine chain several of
 * them into the start and the restart of an event, where the order matters.
 */
#include "game/events/kinds/event_world.h"

#include "engine/scene/scenes.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/my_car_control.h"

namespace event_world {

GameManager* Level() {
    return GameManager::Current();
}

void StartCar() {
    if (GameManager* level = Level(); level && level->myCar) level->myCar->StartVehicle();
}

void StopCar() {
    if (GameManager* level = Level(); level && level->myCar) level->myCar->StopVehicle();
}

void SetLives(int lives) {
    GameManager* level = Level();
    if (!level) return;
    // The lives are kept in currentDamage, and UpdateDamage comes after the write so that the HUD
    // draws the new number.
    level->currentDamage = lives;
    if (const auto hud = UIManager::ui()) hud->UpdateDamage();
}

// Needs the player's car in the level already, since the flag is set on that car's own contact
// component.
void ArmLastLife() {
    GameManager* level = Level();
    if (!level || !level->myCar) return;
    // The car's contact handling lets every other hit pass; with a single life the first counted contact must end
    // the run.
    if (auto* contacts = level->myCar->Self().Get<CustomPlayerController>()) contacts->noDamage = false;
}

void RestoreHealth() {
    if (GameManager* level = Level()) level->RestoreHealth();
}

void ShowSeatBeltButton() {
    if (const auto hud = UIManager::ui(); hud && hud->seatBeltButton) hud->seatBeltButton->SetActive(true);
}

void ResetSeatBelt() {
    if (const auto hud = UIManager::ui()) hud->ResetSeatBelt();
}

void CameraOn(bool on) {
    if (const auto camera = MyCarCamera::instance) camera->ToggleCameraStates(on);
}

void CameraTop() {
    if (const auto camera = MyCarCamera::instance) camera->ChangeCamera(CarViews::TOP);
}

// Takes the view from the camera itself, so the caller need not remember which one was in use.
void CameraBackToCurrentView() {
    if (const auto camera = MyCarCamera::instance) camera->ChangeCamera(camera->CurrentCarView());
}

void HideMap() {
    if (const auto map = MinimapUIHandler::instance) map->HideMap(0);
}

void ShowMap(float delay) {
    if (const auto map = MinimapUIHandler::instance) map->ShowMap(delay);
}

void HidePickupPoints() {
    if (const auto points = FreeDrivePointManager::Instance) points->HidePickupPoints();
}

void ReArmRoadSigns() {
    if (const auto signs = OpenWorldRoadSignHolder::instance) signs->Reset();
}

// Only starts the load and drops the operation, so the scene may not be there yet on return. It is
// added to the loaded scenes and does not replace them; an empty name is ignored.
void LoadScene(const std::string& name) {
    if (!name.empty()) scenes::LoadAsync(name, scenes::Mode::Additive);
}

void UnloadScene(const std::string& name) {
    if (!name.empty()) scenes::Unload(name);
}

bool IsSceneLoaded(const std::string& name) {
    return !name.empty() && scenes::IsLoaded(name);
}

CarRecord CurrentCarRecord() {
    return FindCar(VNLGameConstants::CurrentCar);
}

CarRecord FindCar(const std::string& name) {
    return CarDynamicData::Find(name);
}

// Compares addresses, so another event object with the same id does not count as this one.
bool IsActiveAndRunning(const BaseEvent& event) {
    return EventHandler::IsEventActive() && EventHandler::Registered() == &event;
}

void OpenIntro(BaseEvent& event) {
    EventScreens::showIntro(event);
    event.SetState(BaseEvent::EventState::INIT);
}

void CloseIntro(BaseEvent& event) {
    event.SetState(BaseEvent::EventState::REJECT);
    EventScreens::hideIntro();
    EventScreens::hideEventList();
}

void DropEvent() {
    // Empties the registry's active event without setting a state on the event or unloading its
    // scene.
    if (EventHandler::instance) EventHandler::_activeEvent = {};
}

void NotePlayed(const BaseEvent& event) {
    const auto registry = EventHandler::instance;
    // PlayedIds may give null, in which case nothing is noted. The id is appended without a check,
    // so an event accepted twice is listed twice.
    if (std::vector<int>* played = registry ? registry->PlayedIds(event) : nullptr)
        played->push_back(event._eventData.eventId);
}

void AcceptInOwnCar(BaseEvent& event) {
    event.SetState(BaseEvent::EventState::ACCEPT);
    RestoreHealth();
    NotePlayed(event);
    LoadScene(event._eventData.sceneToload);
}

// Restarts an event by unloading its scene, loading it afresh and only then reporting RETRY. The
// arguments are taken by value because the routine runs on over many frames, after the caller's
// own variables may be gone. With an empty scene name both scene steps are skipped, but the lives,
// the pause and the state change still happen.
Routine RetryRoutine(Ref<BaseEvent> event, std::string scene, int lives, bool resetRules) {
    if (IsSceneLoaded(scene)) {
        // Waits for the unload to finish, because the scene of the same name is loaded again below
        // and the two must not overlap.
        const std::shared_ptr<SceneOperation> unloading = scenes::Unload(scene);
        while (unloading && !unloading->isDone) co_await NextFrame();
    }
    HidePickupPoints();
    // A positive number gives that many lives: 1 stores one life and arms the car's contacts. Zero
    // or less means the event has no lives of its own, and the full health comes back.
    if (lives > 0) {
        SetLives(lives);
        ArmLastLife();
    } else {
        RestoreHealth();
    }
    if (!scene.empty()) {
        const std::shared_ptr<SceneOperation> loading = scenes::LoadAsync(scene, scenes::Mode::Additive);
        while (loading && !loading->isDone) co_await NextFrame();
    }
    if (resetRules) VNLGameConstants::noOfRulesNotFollowed = 0;
    co_await RealSeconds(2);
    // The event may have been destroyed during the waits, which leaves the Ref null; then neither
    // the state nor the road signs are touched.
    if (!event) co_return;
    event->SetState(BaseEvent::EventState::RETRY);
    ReArmRoadSigns();
}

}  // namespace event_world
