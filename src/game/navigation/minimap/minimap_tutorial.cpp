/*
 * Shows one hint at a time: beside the small map, then on the full map for the mark, then at the
 * button that starts the drive. Later steps hide the hints before them, and a stored preference
 * marks the end.
 */
#include "game/core/open_world.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/navigation_prefs.h"

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool MinimapTutorialManager::Done() {
    // The preference counts by existing, whatever its value.
    return VNLGameConstants::minimapOnBoarding.Exists();
}

void MinimapTutorialManager::OnStart() {
    DisableTutorial();
    EnableMinimapOnboarding();
}

void MinimapTutorialManager::EnableMinimapOnboarding() {
    if (Done() || MiniMapVariables::isFullScreen) return;
    Show(tapObject, true);
}

void MinimapTutorialManager::EnableMinimapOnboarding_secondStep() {
    if (Done()) return;
    Show(tapObject, false);
    Show(markerTutorialHand, true);
    Show(startDrivingHand, false);
}

void MinimapTutorialManager::EnableMinimapOnboarding_fourthStep() {
    // A ride ends the lesson: its destination is not the player's to choose.
    if (OpenWorld::passengerRideActive()) VNLGameConstants::minimapOnBoarding = 1;
    // When a ride has just written the preference, Done is already true here and the hands stay as
    // they are.
    if (Done() || !MiniMapVariables::isFullScreen) return;
    Show(markerTutorialHand, false);
    Show(startDrivingHand, true);
}

void MinimapTutorialManager::EnableMinimapOnboarding_fifthStep() {
    // Written first, so that CloseFullScreen finds the lesson done and skips its first-time event.
    VNLGameConstants::minimapOnBoarding = 1;
    DisableTutorial();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->CloseFullScreen("start_driving");
}

void MinimapTutorialManager::DisableTutorial() {
    Show(tapObject, false);
    Show(markerTutorialHand, false);
    Show(startDrivingHand, false);
}
