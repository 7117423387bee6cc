#pragma once

#include "game/level/rewards_link.h"
#include "game/rewards/crate_system_manager.h"

namespace VNL::CrateSystem {

/// A panel of the crates that shows with its transition.
class Popup : public CratePanel {
public:
    static constexpr char PrefabPath[] = "UI/Popups/";
    bool canBackButtonWork = true;

    /// Enables the panel with its configured transition, not instantly.
    virtual void Show();
    virtual void Close() {}
};

/// A crate popup: while active it hears the crate model's refresh and claim events.
class CrateSystemUIHandlerBase : public Popup {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateCrateSystemUI(CrateSystemUIHandler* crateSystemUIHandlerPara);
    virtual void ClaimRewardEvent(int multipler, CrateSystemUIHandler* crateSystemUIHandlerPara);
};

}  // namespace VNL::CrateSystem
