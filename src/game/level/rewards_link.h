#pragma once

#include "engine/scene/component.h"
#include "game/core/lib/answer.h"
#include "game/core/lib/ui/panel_base.h"

/// The crate panel of the level-won screen: its crates, their claims and its own back key. The rewards make it.
class CratePanel : public PanelBase {
public:
    using DriveLaterButtonPressedEvent = Signal<CratePanel&>;
    using RewardPanelCloseButtonPressedEvent = Signal<CratePanel&>;
    /// Raised with the panel when the player leaves it to drive on, or closes its reward.
    static inline DriveLaterButtonPressedEvent OnDriveLaterButtonPressedEvent;
    static inline RewardPanelCloseButtonPressedEvent OnRewardPanelCloseButtonPressedEvent;
    Signal<> freeRewardClaimed, vipRewardClaimed;

    virtual void initVIProgression() = 0;
    virtual void InitVIPCrate() = 0;
    virtual void InitFreeCrate() = 0;
    virtual bool IsFreeCrateReady() const = 0;
    virtual bool IsVIPCrateReady() const = 0;
    /// Whether the panel used the press.
    virtual bool DeviceBackButtonPressed() = 0;
};

/// What the level asks of the rewards and tells them. The rewards join these when they register; until they do a
/// screen has no crate panel and nobody counts towards the VIP crate.
namespace LevelRewards {

/// Adds the crate panel to `holder`; null without one.
inline const Answer<CratePanel*, Object&> addCratePanel{[](Object&) -> CratePanel* { return nullptr; }};
/// Adds the lucky wheel's entry to the row `holder`; its popup covers `screen`.
inline const Answer<void, Object&, Object&> addSpinWheelEntry{[](Object&, Object&) {}};
/// That many more levels were completed towards the VIP crate.
inline Signal<int> levelsCompleted;

}  // namespace LevelRewards

/// The first-time crate tutorial's hook on the level-won screen: the screen dims the rest of itself from the crate's
/// display to its claim. The crate's panel finds the hook of the loaded scenes and tells it of the claim.
class CrateFTUEHandler : public Component {
public:
    Signal<>& OnCrateDisplayedEvent() { return onCrateDisplayedEvent; }
    Signal<>& OnCrateClaimedEvent() { return onCrateClaimedEvent; }

    void CrateDisplayed() { onCrateDisplayedEvent(); }
    void CrateClaimed() { onCrateClaimedEvent(); }

private:
    Signal<> onCrateDisplayedEvent, onCrateClaimedEvent;
};
