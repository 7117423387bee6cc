/*
 * Connects the rewards to the rest of the game by handing functions to hooks that other code asks:
 * names of ad placements, the world's time, and checks of the crate and wheel documents. The
 * joined functions look up the models they use when a question comes. `RewardSystem::instance`
 * answers even before `AddRewardsServices` has run, from a static object of its own, so the clock
 * can be joined first.
 */
#include "game/rewards/register.h"

#include "engine/base/json.h"
#include "engine/scene/object.h"
#include "game/ads/rewards_link.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/ui/popup.h"
#include "game/core/lib/ui/timer.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/crate_popup_layout.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/links/cars_link.h"
#include "game/rewards/links/hub_link.h"
#include "game/rewards/links/level_link.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_layout.h"
#include "game/rewards/wheel/spin_wheel_popup.h"
#include "game/rewards/wheel/spin_wheel_reward_handler.h"

namespace {

/// Crate videos are named by the source the popup wrote into the model before it asked.
std::string VideoPlacement(IsWatchVideoSource why) {
    using enum IsWatchVideoSource;
    using VNL::CrateSystem::CrateType;
    // Read anew at each question, since the name of a free crate's or a doubling video depends on
    // where the crate was opened.
    const CrateSystemManager::CrateSource source = CrateSystemManager::Instance().Source;
    switch (why) {
        case FreeCrate: return CrateSystemUIHandler::GetAdPlacementForFreeCrate(source);
        case VIPCrate: return "rv_crate_vip_unlock";
        case FreeCrateDoubleIt: return CrateSystemUIHandler::GetAdPlacementForDoubleReward(CrateType::FREE, source);
        case VIPCrateDoubleIt: return CrateSystemUIHandler::GetAdPlacementForDoubleReward(CrateType::VIP, source);
        case SpinWheelDoubleIt: return SpinWheelRewardHandler::GetAdPlacementForDoubleReward();
        default: return "";
    }
}

}  // namespace

void RegisterRewards() {
    AdsRewards::placement.Join(VideoPlacement);
    JoinRewardsToLevel();
    Timer::worldNow.Join([] { return RewardSystem::instance().now(); });
    JoinRewardsToCars();
    JoinRewardsToHub();
    RegisterCrateModels();
    // Answers the fault in words, empty when the document parses; the parser takes text, hence the
    // dump.
    VNLGameConstants::crateDocumentFault.Join([](const Json& document) {
        return VNL::CrateSystem::CrateRewardData::Parse(document.Dump()) ? std::string() : "it is no crate document";
    });
    VNLGameConstants::spinWheelTableFault.Join(SpinWheelStatus::TableFault);
    RegisterPopup<SpinWheelPopup>(SpinWheelPopup::ResourcePath, BuildSpinWheelPopup);
}

void AddRewardsServices(Object& root) {
    // `RewardSystem` keeps itself across scene loads, and a second one destroys itself when it is
    // created.
    root.AddChild("RewardSystem").Add<RewardSystem>();
}
