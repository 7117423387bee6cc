#pragma once

#include <memory>
#include <string>
#include "engine/scene/component.h"
#include "game/openworld/entry_pass_timer_handler.h"

/// A dot on a button that shows while a crate can be opened.
class CrateButtonBlipShow : public Component {
public:
    Ref<Object> blipImage;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Refresh(); }
    void Refresh();

protected:
    virtual bool Available() const;
};

/// A dot on a button that shows while a crate can be opened or the spin wheel is free.
class CrateAndSpinWheelButtonBlipShow : public CrateButtonBlipShow {
public:
    /// The wheel's unlock table; the wheel's own until set. Reloaded from the delivered text on every showing.
    std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> rewardUnlockConfig;
    std::string unlockKey = "SpinWheel_last_unlock";
    std::string timeKey = "time";

    void OnEnable() override;
    void OnDisable() override;
    /// Whether the spin wheel can be turned now.
    static bool IsUnlockedWithTimerReset();

protected:
    bool Available() const override;

private:
    void SceneUnloaded(const std::string&) { Refresh(); }
    /// A turn of the wheel ended: the dot follows the wheel alone.
    void WheelRewarded(bool);
};
