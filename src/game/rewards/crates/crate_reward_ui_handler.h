#pragma once

#include <string>
#include "engine/scene/component.h"
#include "game/rewards/crate_system_manager.h"

namespace ui {
class Image;
}  // namespace ui

/// One cell of the crate reel: its background and the picture of its reward.
class CrateRewardUIHandler : public Component {
public:
    Ref<ui::Image> rewardBg, rewardItem;
    std::string activeSprite = "Crate/cell_active", inactiveSprite = "Crate/cell";
    std::string coinSprite, blueprintSprite, keySprite, carSprite;

    CrateRewardUIHandler();
    /// The picture of the reward's kind.
    void SetUI(const VNL::CrateSystem::CRewardData& reward);
    /// Lights the cell the reel rests on.
    void Enable();
};
