#include "game/navigation/minimap/minimap_tutorial_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/frame.h"
#include "game/core/open_world.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/navigation_prefs.h"

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DistableMinimapFTUE::DisableFTUE() {
    After(kWait, [] { VNLGameConstants::minimapOnBoarding = 1; });
}

bool MinimapTutorialManager::Done() {
    return VNLGameConstants::minimapOnBoarding.Exists();
}

void MinimapTutorialManager::OnStart() {
    DisableTutorial();
    // In Washington the marker hand points at a spot of that city's map.
    if (MinimapUIHandler::instance && MinimapUIHandler::instance->washington && markerTutorialHand)
        if (auto* frame = markerTutorialHand->Get<ui::Frame>()) frame->SetPosition({534, -111});
}

void MinimapTutorialManager::EnableMinimapOnboarding() {
    if (!Done() && minimapAnimator) minimapAnimator->SetEnabled(true);
}

void MinimapTutorialManager::EnableMinimapOnboarding_secondStep() {
    if (Done()) return;
    if (minimapAnimEventScript) minimapAnimEventScript->CancelMinimapCoroutine();
    Show(overlay1, false);
    Show(tapObject, false);
    Show(overlay2, true);
    Show(buttonsObject, true);
    Show(youAreHereText, true);
    Show(markDestinationHand, true);
    minimap::reported.Raise({"tap_ftue_minimap", {{"button_name", "minimap"}}});
}

void MinimapTutorialManager::EnableMinimapOnboarding_thirdStep() {
    if (Done()) return;
    if (minimapAnimEventScript) minimapAnimEventScript->CancelMinimapCoroutine();
    Show(overlay2, false);
    Show(overlay3, true);
    Show(markerTutorialHand, true);
    Show(buttonsObject, false);
}

void MinimapTutorialManager::EnableMinimapOnboarding_fourthStep() {
    // A ride ends the lesson: its destination is not the player's to choose.
    if (OpenWorld::passengerRideActive()) VNLGameConstants::minimapOnBoarding = 1;
    const auto swap = [this] {
        Show(overlay3, false);
        Show(buttonsObject, true);
        Show(startDrivingHand, true);
        Show(markerTutorialHand, false);
    };
    if (!Done()) swap();
    if (overlay3 && overlay3->IsActiveSelf()) swap();
}

void MinimapTutorialManager::EnableMinimapOnboarding_fifthStep() {
    if (!Done()) minimap::reported.Raise({"tap_ftue_minimap", {{"button_name", "start_driving"}}});
    Show(buttonsObject, false);
    Show(youAreHereText, false);
    VNLGameConstants::minimapOnBoarding = 1;
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->CloseFullScreen("start_driving");
}

void MinimapTutorialManager::DisableTutorial() {
    for (const Ref<Object>& object : tutorialObjects) Show(object, false);
}
