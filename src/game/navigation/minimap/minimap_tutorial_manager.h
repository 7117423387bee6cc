#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;

/// Ends the minimap's first-time lesson when the player does not react to the map's call for attention: the call's
/// animation starts it, and the lesson's next step cancels it.
class DistableMinimapFTUE : public Component {
public:
    static constexpr float kWait = 3;  ///< Seconds.

    void DisableFTUE();
    void CancelMinimapCoroutine() { CancelAllTimers(); }
};

/// Leads a first-time player through the minimap once: open the map, mark a destination, start driving. The
/// preference "minimap_onBoarding" marks it done.
class MinimapTutorialManager : public Component {
public:
    static inline Ref<MinimapTutorialManager> instance;

    std::vector<Ref<Object>> tutorialObjects;  ///< Everything that belongs to the lesson alone.
    Ref<Object> overlay1, overlay2, overlay3;
    Ref<Object> tapObject;  ///< Beside the small map: tap it.
    Ref<Object> buttonsObject;
    Ref<Object> startdriveButton, clearButton;
    Ref<Object> markerTutorialHand;  ///< On the full map: mark a destination.
    Ref<Object> youAreHereText;
    Ref<Object> markDestinationHand;
    Ref<Object> startDrivingHand;  ///< At the start-driving button.
    Ref<Animator> minimapAnimator;
    Ref<DistableMinimapFTUE> minimapAnimEventScript;

    static bool Done();
    void EnableMinimapOnboarding();
    void EnableMinimapOnboarding_secondStep();
    void EnableMinimapOnboarding_thirdStep();
    void EnableMinimapOnboarding_fourthStep();
    void EnableMinimapOnboarding_fifthStep();
    void DisableTutorial();

    void OnCreate() override { instance = this; }
    void OnStart() override;
};
