#pragma once

#include "engine/scene/component.h"
#include "game/openworld/open_world_variables.h"

/// The timed ad break of free drive.
/// TODO(freedrive): the countdown and its notices; no scene holds it yet.
class FreeDriveGameplayIntervalManager : public Component {
public:
    static inline Ref<FreeDriveGameplayIntervalManager> instance;

    /// Any other full-screen ad puts the break off.
    static void RestartAfterOtherAd() {
        if (!instance || OpenWorldVariables::IsOpenWorldInterstitialWatched) return;
        instance->ResetTimer();
        instance->ResetCountDownTimer();
    }

    void StartTimer() {}
    void ResetTimer() {}
    void ResetCountDownTimer() {}
    void ShowNoAdsNotification() {}
};
