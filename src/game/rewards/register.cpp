#include "game/rewards/register.h"

#include "engine/scene/object.h"
#include "game/core/lib/ui/popup.h"
#include "game/core/lib/ui/timer.h"
#include "game/rewards/crate_system_ui_handler.h"
#include "game/rewards/links/cars_link.h"
#include "game/rewards/links/hub_link.h"
#include "game/rewards/links/level_link.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/wheel/spin_wheel.h"

void RegisterRewards() {
    JoinRewardsToLevel();
    Timer::worldNow.Join([] { return RewardSystem::instance().now(); });
    JoinRewardsToCars();
    JoinRewardsToHub();
    RegisterCrateModels();
    RegisterPopup<SpinWheelPopup>(SpinWheelPopup::ResourcePath, BuildSpinWheelPopup);
}

void AddRewardsServices(Object& root) {
    root.AddChild("RewardSystem").Add<RewardSystem>();
}
