#pragma once

#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/rewards/crates/crate_state.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace VNLGameConstants {

/// Completed levels and rides since the last VIP crate, and before the last one was counted (where unset, the
/// current count: nothing to fill).
inline constexpr Stored<int> vipCrateUnlockByCount{CrateSystemConstant::vipCrateUnlockByCount, 0};
inline constexpr Stored<int> vipCrateUnlockByPreviousCount{CrateSystemConstant::vipCrateUnlockByPreviousCount, 0};
/// How many open the VIP crate, where set; otherwise the VIP document's target for the crates opened so far.
inline constexpr Stored<int> vipCrateUnlockByMaxCount{CrateSystemConstant::vipCrateUnlockByMaxCount, 0};

}  // namespace VNLGameConstants

/// The bar of a result screen that shows how far the player is towards the VIP crate: filled from the count before
/// this result to the count after it.
class VIPCrateProgressionUIHandler : public Component {
public:
    Ref<ui::Image> ProgressSlider;  ///< Filled to the completed levels of those needed.
    Ref<ui::Text> VIPProgessCount;
    Ref<Object> claimAvailableAnimation;  ///< Shows when the crate is ready.
    bool showAnim = true;
    int maxSlots = 0;  ///< The levels needed, as last read.

    static constexpr float kStep = 0.2f;  ///< Real seconds before the new count shows.

    void Init(bool animate = false);
    /// Sets the bar to `count` of the levels needed, as last read; the text and the shine stay as they are.
    void ShowUnlockedSpritForFollowingCount(int count);
    /// The levels that open the VIP crate.
    int VIPCrateMaxLevelCount() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    /// Another scene went away: its rewards are counted, so the bar shows where it stands, without a fill.
    void SceneUnloaded(const std::string& scene);
    void ShowCount(int count, int slots);
    Routine FillFrom(int previous, int count, int slots);
};

namespace ui {
class Node;
}

/// The VIP bar of a result screen: a crown, its name, the bar and its count, in a glass row that starts hidden.
/// The row is the handler's own object.
VIPCrateProgressionUIHandler& BuildVipProgressBar(ui::Node parent, bool withName = true);
