#pragma once

#include "engine/scene/component.h"

/// The timed ad break of free drive.
/// TODO(freedrive): the countdown and its notices; no scene holds it yet.
class FreeDriveGameplayIntervalManager : public Component {
public:
    static inline Ref<FreeDriveGameplayIntervalManager> instance;

    void StartTimer() {}
    void ResetTimer() {}
    void ResetCountDownTimer() {}
    void ShowNoAdsNotification() {}
};
