#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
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

/// The retry of every kind: the scene reloaded, lives reset (`lives` 0 for full health), the state RETRY after 2 s
/// of real time. It runs on the event, so it ends quietly with free drive.
Routine RetryRoutine(Ref<BaseEvent> event, std::string scene, int lives, bool resetRules);

}  // namespace event_world
