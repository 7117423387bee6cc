#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/events/library/event_screens.h"
#include "game/openworld/base_event.h"

class GameManager;

/// What the kinds of event do to the city around them: the car, its lives, the camera, the minimap, the road-rule
/// triggers and the event's scene. Each step does nothing when the part of the city it touches is absent.
namespace event_world {

GameManager* Level();
void StartCar();
void StopCar();
/// Lives left on the player's car, and the HUD redrawn.
void SetLives(int lives);
/// The player's car loses at its next counted contact: none is let pass.
void ArmLastLife();
void RestoreHealth();
void ShowSeatBeltButton();
void ResetSeatBelt();

void CameraOn(bool on);
void CameraTop();
/// Selects the player's own view again.
void CameraBackToCurrentView();

void HideMap();
void ShowMap(float delay);
void HidePickupPoints();
/// Re-arms the city's stop-sign, double-line and train triggers.
void ReArmRoadSigns();

void LoadScene(const std::string& name);
void UnloadScene(const std::string& name);
bool IsSceneLoaded(const std::string& name);

/// The catalogue record of the player's current car, or null.
CarRecord CurrentCarRecord();
CarRecord FindCar(const std::string& name);

/// Whether `event` is still the registry's active event and running.
bool IsActiveAndRunning(const BaseEvent& event);

/// The start of every kind's `Init`: the hub shows the intro, the state becomes INIT, the car may move.
void OpenIntro(BaseEvent& event);

/// The start of every kind's `Rejected`: the state REJECT, the intro and its event list hidden.
void CloseIntro(BaseEvent& event);
/// The registry's active event cleared, without a change of its state.
void DropEvent();
/// The event's id joins its kind's played list.
void NotePlayed(const BaseEvent& event);
/// The start of `Accepted` for a kind that runs in the player's own car: the state ACCEPT, full health, the id in
/// the played list and the event's scene loading.
void AcceptInOwnCar(BaseEvent& event);

/// The win of a kind that a static `completed` flag guards: the state callback on every report, the rest once. The
/// car stops, the result screen opens, the play is counted where it started and the event's scene goes.
template <class Kind>
void CompleteOnce(Kind& event, EventPlays::Kind kind) {
    event.SetState(BaseEvent::EventState::COMPLETED);
    if (Kind::completed) return;
    StopCar();
    EventScreens::showResult(event);
    EventPlays::countPlay(kind, event.playedFromMenu);
    UnloadScene(event.data.sceneToload);
    Kind::completed = true;
    ReArmRoadSigns();
}

/// The retry of every kind: the scene reloaded, lives reset (`lives` 0 for full health), the state RETRY after 2 s
/// of real time. It runs on the event, so it ends quietly with free drive.
Routine RetryRoutine(Ref<BaseEvent> event, std::string scene, int lives, bool resetRules);

}  // namespace event_world
