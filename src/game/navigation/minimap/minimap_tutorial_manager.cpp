/*
 * Walks the player through the first use of the map by showing and hiding overlays, hands and
 * buttons, one step per call from outside. A stored preference, tested by existence, closes the
 * lesson; a timer, a ride or the start of a drive can write it. Steps two and three cancel that
 * timer before they change the screen.
 */
#include "game/navigation/minimap/minimap_tutorial_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/frame.h"
#include "game/core/open_world.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_common.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/navigation_prefs.h"

// When the timer fires it writes the preference and nothing else; whatever the lesson shows stays
// up until something hides it.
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
    SetShown(overlay1, false);
    SetShown(tapObject, false);
    SetShown(overlay2, true);
    SetShown(buttonsObject, true);
    SetShown(youAreHereText, true);
    SetShown(markDestinationHand, true);
    minimap::reported.Raise({"tap_ftue_minimap", {{"button_name", "minimap"}}});
}

void MinimapTutorialManager::EnableMinimapOnboarding_thirdStep() {
    if (Done()) return;
    if (minimapAnimEventScript) minimapAnimEventScript->CancelMinimapCoroutine();
    SetShown(overlay2, false);
    SetShown(overlay3, true);
    SetShown(markerTutorialHand, true);
    SetShown(buttonsObject, false);
}

void MinimapTutorialManager::EnableMinimapOnboarding_fourthStep() {
    // A ride ends the lesson: its destination is not the player's to choose.
    if (OpenWorld::passengerRideActive()) VNLGameConstants::minimapOnBoarding = 1;
    const auto swap = [this] {
        SetShown(overlay3, false);
        SetShown(buttonsObject, true);
        SetShown(startDrivingHand, true);
        SetShown(markerTutorialHand, false);
    };
    // The second test serves a lesson already marked done, by a ride for example, while its
    // overlay still covers the map. After the first swap overlay3 is inactive, so the swap does
    // not run twice.
    if (!Done()) swap();
    if (overlay3 && overlay3->IsActiveSelf()) swap();
}

void MinimapTutorialManager::EnableMinimapOnboarding_fifthStep() {
    // Done must be read before the preference is written below; CloseFullScreen then finds the
    // lesson done and builds no second event of this name.
    if (!Done()) minimap::reported.Raise({"tap_ftue_minimap", {{"button_name", "start_driving"}}});
    SetShown(buttonsObject, false);
    SetShown(youAreHereText, false);
    VNLGameConstants::minimapOnBoarding = 1;
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->CloseFullScreen("start_driving");
}

void MinimapTutorialManager::DisableTutorial() {
    for (const Ref<Object>& object : tutorialObjects) SetShown(object, false);
}
