#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/cars/car_dynamic_data.h"
#include "game/level/rewards_link.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/car_spawn.h"
#include "game/rewards/crates/crate_reward_animation_controller.h"
#include "game/rewards/crates/crate_reward_ui_handler.h"
#include "game/rewards/crates/crate_rewards_view_controller.h"
#include "game/rewards/crates/crate_system_ui_handler_base.h"
#include "game/rewards/crates/free_crate_ui_handler.h"
#include "game/rewards/crates/vip_crate_ui_handler.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class VIPCrateProgressionUIHandler;

/// The crate popup of a screen: both crates, and the show of an opened crate's reward from the chest to its claim.
/// The model picks and keeps the reward; this shows it, and each opened crate is credited and marked collected once.
class CrateSystemUIHandler : public VNL::CrateSystem::CrateSystemUIHandlerBase {
public:
    using CrateType = VNL::CrateSystem::CrateType;
    using CrateSource = VNL::CrateSystem::CrateSource;
    using CRewardData = VNL::CrateSystem::CRewardData;

    static constexpr int activeCrateID = 30;  ///< The reel's resting cell.
    static constexpr int maxCrateID = 40;     ///< Cells of the reel.
    static constexpr float kCellWidth = 132, kCellGap = 14;
    static constexpr float kHighlightAfter = 6.0f, kClaimAfter = 2.0f;
    static constexpr float kDoubledCloseAfter = 2.0f;
    /// The chests' templates, in `CrateRewardAnimationController::PrefabPath`.
    static constexpr char PrefabNameFreeCrate[] = "FreeCrateModel", PrefabNameVIPCrate[] = "VipCrateModel";

    CrateSource crateSource = CrateSource::Store;
    CrateType crateType = CrateType::FREE;
    CRewardData _rewardData;
    CarRecord car;  ///< The catalogue's record of a won car, for the reports of its buttons.
    bool isAnimationWorking = false;
    bool isAutoInit = true;

    // The crate panels.
    Ref<Object> UIParent;
    Ref<::FreeCrateUIHandler> FreeCrateUIHandler;
    Ref<::VIPCrateUIHandler> VIPCrateUIHandler;
    Ref<::VIPCrateProgressionUIHandler> VIPCrateProgressionUIHandler;
    Ref<::VIPCrateProgressionUIHandler> screenProgression;  ///< The host screen's own VIP bar, when it has one.

    // The show, over the whole screen.
    Ref<Object> CrateAnimationBlockerView;               ///< Takes every touch while it shows.
    Ref<Object> crateSpwanPoint;                         ///< Where the opened crate's chest is made.
    Ref<CrateRewardAnimationController> crateAnimation;  ///< The chest of the crate being opened, while it plays.
    Ref<Object> CrateRewardsView;                        ///< The reel's view.
    /// The templates of the reel and of one of its cells.
    static constexpr char kRewardsViewPath[] = "Crate/RewardsView", kRewardCellPath[] = "Crate/RewardCell";
    std::string RewardsViewPrefab = kRewardsViewPath, CrateRewardPrefab = kRewardCellPath;
    Ref<Object> RewardsViewTransform;  ///< Where the reel of the crate being opened stands.
    Ref<Object> CrateRewardTransform;  ///< That reel's cells' parent.
    Ref<CrateRewardsViewController> rewardController;
    Ref<CrateRewardUIHandler> activeCrate;  ///< The cell the reel rests on.
    Ref<Object> activeReward;
    Ref<Object> CrateRewardCollectedView;
    Ref<Object> CashRewardPanel, RewardsMultipier, RewardMultipliedGO, CloseBtn, collectButton;
    Ref<ui::Text> CashRewardText, CashRewardMultiplierText, CollectRewardTxt;
    Ref<ui::Image> RewardShowImage;                    ///< The big picture of the prize.
    std::vector<Ref<ui::Image>> RewardShowSmallImage;  ///< The small pictures of its kind beside the amounts.
    /// The big and the small picture of each currency.
    std::string CoinRewardShowImageSprite, CoinRewardShowSmallImage, KeyRewardShowImageSprite, KeyRewardShowSmallImage,
        BlueprintRewardShowImageSprite, BlueprintRewardShowSmallImage;
    Ref<Object> CrateCarRewardGameObject, CarRewardPanel;
    Ref<CarSpawn> CarSpawnScriptRef;
    Ref<ui::Text> carName;
    Ref<Object> flyLayer;  ///< Where the coins fly, from the reward to the balance.

    void OnEnable() override;
    void OnDisable() override;

    // CratePanel
    void initVIProgression() override;
    void InitVIPCrate() override { InitVIPCrate(true); }
    void InitFreeCrate() override { InitFreeCrate(true); }
    bool IsFreeCrateReady() const override { return CrateSystemManager::Instance().IsFreeCrateReady(); }
    bool IsVIPCrateReady() const override { return CrateSystemManager::Instance().IsVIPCrateReady(); }
    bool DeviceBackButtonPressed() override;

    void Init(bool triggerEvents = false);
    void InitVIPCrate(bool triggerEvents);
    void InitFreeCrate(bool triggerEvents);

    void OpenCrate(CrateType type);
    void UnlockFreeCrate();
    void UnlockVIPCrate();

    /// The first showing of the result: nothing is credited yet.
    void ClaimRewardDirectly();
    /// Shows the result `multipler` times over and, with `addReward`, credits it: once for each opened crate.
    void ClaimReward(int multipler, bool addReward = true);
    /// Collect: credits the reward `multipler` times, once, reports it and closes.
    void UpdateReward(int multipler = 1);
    /// Credits the reward `multipler` times unless it was credited already; with `triggerEvent` reports it.
    void UpdateReward(int multipler, bool triggerEvent);
    void WatchVideoForDoubleReward();
    /// The model's double-it event; only this popup's own is taken.
    void ClaimRewardEvent(int multiplier, CrateSystemUIHandler* popup) override;
    /// The model's refresh: both panels afresh.
    void UpdateCrateSystemUI(CrateSystemUIHandler*) override { Init(false); }
    void RewardPanelCloseButtonPressed();
    /// The doubled reward is confirmed, and the result closes 2 seconds later.
    void ShowRewardConfirmation();
    void EnableCarStageCanvas();
    /// Lights the cell the reel rests on.
    void EnableActiveCrate();
    /// The chest is open: the blocker takes every touch while the reel shows.
    void TurnOnTheBlockerImage();
    /// The chest's animation ended: the reel slides to the prize.
    void CrateAnimationOver();
    /// Builds the reel of an opened crate from its document.
    void ShowAllRewards(CrateType type);
    /// A new reel of 40 cells whose 30th carries the model's picked reward, the others the pattern of `type`.
    void ShowCrateRewards(const VNL::CrateSystem::CrateRewardData& rewardData, CrateType type);
    void DriveButtonPressed();
    void DriveLaterButtonPressed();
    void CloseAllCrateRewardPanel();
    /// Placements of the crate videos, by the source of the popup that asked for one.
    static std::string GetAdPlacementForFreeCrate(CrateSource source);
    static std::string GetAdPlacementForDoubleReward(CrateType crateType, CrateSource source);
    /// The crate-rewards report of a crate shown in or closed from the popup of that source.
    static void DisplayCrateRewardsFirebaseEvent(const std::string& action, CrateType type, CrateSource source);
    /// The congratulations report of a won car.
    void Congrats_events(const std::string& itemName, int itemNo = 0, const std::string& itemCategory = "",
                         const std::string& action = "") const;

    int VIPCrateMaxLevelCount() const { return CrateSystemManager::Instance().VIPCrateMaxLevelCount(); }
    CrateSource SourceForEvents() const { return crateSource; }

    /// Whether the result on show was credited.
    bool IsClaimed() const { return claimed; }
    /// The reel's cells, in order, once built.
    std::vector<VNL::CrateSystem::RewardType> ReelPattern() const { return reelTypes; }

private:
    /// Makes the chest of that crate and plays it; without one the reel comes at once.
    void OpenChest(CrateType type);
    void InitAfterEnable();
    /// Marks the crate on show collected, once, and shows its panel afresh.
    void OnCrateCollected();
    void ShowCar();
    /// Credits the opened crate `multiplier` times, once; false when it was already credited.
    bool Credit(int multiplier);
    void FlyToBalance();
    void CloseShow();
    void ReportCarWon();
    void ReportCar(const std::string& action) const;
    Routine CloseAfterDouble();

    bool claimed = false;
    bool bannerWasShown = false;
    std::vector<VNL::CrateSystem::RewardType> reelTypes;
};

/// The reel's pattern for a crate and its picked reward: what the cells show, in order, with the pick at
/// `activeCrateID`.
std::vector<VNL::CrateSystem::RewardType> CrateReelPattern(VNL::CrateSystem::CrateType crate,
                                                           VNL::CrateSystem::RewardType picked);
