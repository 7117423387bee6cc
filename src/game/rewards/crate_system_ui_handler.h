#pragma once

#include "engine/scene/component.h"

/// The crate panel of a screen.
/// TODO(rewards): no screen has one yet.
class CrateSystemUIHandler : public Component {
public:
    static inline Signal<CrateSystemUIHandler&> OnDriveLaterButtonPressedEvent, OnRewardPanelCloseButtonPressedEvent;
    Signal<> freeRewardClaimed, vipRewardClaimed;

    void initVIProgression() {}
    void InitVIPCrate() {}
    void InitFreeCrate() {}
    bool IsFreeCrateReady() const { return false; }
    /// Whether the panel used the press.
    bool DeviceBackButtonPressed() { return false; }
};

/// TODO(rewards): the tutorial that raises these.
namespace CrateTutorial {
inline Signal<> crateDisplayed, crateClaimed;
}
