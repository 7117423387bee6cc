#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/cars/car_dynamic_data.h"
#include "game/level/rewards_link.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/rewards/crate_system_manager.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class CrateSystemUIHandler;
class VIPCrateProgressionUIHandler;

/// On the car stage's moving part: plays its entrance and, at its end, gives the popup its car buttons.
class CarStageAnimationEventHandler : public Component {
public:
    static constexpr float kEntranceSeconds = 1.6f;
    static constexpr float kEntranceFrom = -9;  ///< Metres to the side where the car starts its roll.
    Ref<CrateSystemUIHandler> crateSystemUIHandler;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) crateSystemUIHandler = popup;
    }
    /// Rolls the stage in from the side; ends with `EnableCarCanvas`.
    void Play();
    void EnableCarCanvas();
    void DisableScript() {}
    void EnableScript() {}

private:
    Routine Entrance();
};

/// The car stage of the crate popup: stands a won car's model on its turntable.
class CarSpawn : public Component {
public:
    Ref<Object> spwanPoint;  ///< Every child is a shown car.
    Ref<Object> CarToDisplay;
    Ref<CarStageAnimationEventHandler> carStageAnimationEventHandler;
    int modelLayer = 0;  ///< Only the stage's own camera draws this layer.

    void SpawnCar(const std::string& carName, CrateSystemUIHandler* popup);
    void TurnOff();
    void DestoryOldCar();

private:
    void ShowTemplate(const std::string& carName, const std::string& templatePath);
};

/// The panel of one crate inside the crate popup: it shows whether the crate can be opened and hands taps on.
class CrateUIHandlerBase : public Component {
public:
    Ref<CrateSystemUIHandler> crateSystemUIHandlerRef;
    bool isOpened = false;  ///< Opened, and not yet refreshed after its claim.
    Signal<> onRewardReadyEvent, onRewardClaimedEvent;

    Ref<Object> openButton;
    Ref<Object> readyGlow;
    Ref<Object> unlockPanel;  ///< Covers the crate while it is locked; hidden after a claim.

    virtual void Init(CrateSystemUIHandler* popup);

protected:
    /// Locked, the video button covers the open button; ready, the open button shows alone.
    void ShowLocked(bool locked, const Ref<Object>& videoButton);
    /// After a claim: says so, and the locked-state panel hides.
    void EndClaim();
};

/// The free crate: a countdown on the server clock, or skip videos.
class FreeCrateUIHandler : public CrateUIHandlerBase {
public:
    Ref<Object> FreeCrateUnlockByVideo;  ///< Skips the wait by videos.
    Ref<ui::Text> FreeCrateUnlockByVideoText;
    Ref<Object> FreeCrateTimer;
    Ref<ui::Text> FreeCrateTimerText;

    void Init(CrateSystemUIHandler* popup) override;
    void InitTimer();
    void SetRemainingTime();
    void OnFreeCrate();
    void UnlockFreeCrate();

private:
    Routine Countdown();
};

/// The VIP crate: fills with completed levels, rides and challenges, or a video per missing step.
class VIPCrateUIHandler : public CrateUIHandlerBase {
public:
    Ref<Object> VIPCrateUnlockByVideo;  ///< Skips a level by a video.
    Ref<ui::Text> VIPCrateUnlockByVideoText;
    Ref<VIPCrateProgressionUIHandler> viprogression;

    void Init(CrateSystemUIHandler* popup) override;
    void OnVipCrate();
    void UnlockVIPCrate();
};

class CrateRewardAnimationController;

/// On the chest's moving part: what the chest's animation calls as it plays.
class CrateChestController : public Component {
public:
    Ref<Object> CrateOpen;     ///< The glow as the lid lifts.
    Ref<Object> CrateEffects;  ///< The light of the open chest.
    Ref<CrateRewardAnimationController> controller;
    Ref<Object> base, lid;  ///< The chest's two pictures.

    void EnableCrateOpenEffects();
    void EnableCrateOpenedEffects();
    void Active_SlightGlow() { EnableCrateOpenEffects(); }
    void Active_FullGlow() { EnableCrateOpenedEffects(); }
    void PlayAudio();
    void StopExtra() {}
    /// The animation's end: the light goes out and the chest hands over.
    void DisableCrateEffects();
    void DisablePanel() { DisableCrateEffects(); }
};

/// The chest of the crate popup, made from its crate's template as the crate is opened: it drops in and opens, then
/// hands over to the reel.
class CrateRewardAnimationController : public Component {
public:
    static constexpr char PrefabPath[] = "Crate/Model/";
    static constexpr float kClipSeconds = 2.3f;  ///< The drop and the opening, well before the reel lights up.

    Ref<Object> CrateObject;                         ///< The chest.
    Ref<CrateSystemUIHandler> CrateRewardUIHandler;  ///< The popup that the chest's end is told to.
    Ref<CrateChestController> chest;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) CrateRewardUIHandler = popup;
    }
    /// Shows the chest and plays its animation.
    void EnableCrate();
    /// The chest has opened: it hands over to the popup and goes.
    void DisableCrate();

private:
    Routine Animation();
};

/// The result view of the crate popup.
class CrateCollectedViewUIHandler : public Component {
public:
    Ref<CrateSystemUIHandler> crateSystemUIHandlerRef;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) crateSystemUIHandlerRef = popup;
    }
};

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
    void OnClickGarage() {}
};

/// The crate reel: the cells in a container that slides across a window until the selected cell rests in its middle,
/// at a steady speed over 3 seconds of real time.
class CrateRewardsViewController : public Component {
public:
    static constexpr float kSlideSeconds = 3.0f;

    Ref<Object> ContainTransform;     ///< The cells' container; its origin lies at the window's left edge.
    Ref<Object> ScrollRectTransform;  ///< The visible window.
    Ref<Object> selectedTransform;    ///< The cell to stop on.
    int positionIndex = 30;
    float spaceBetweenObjects = 20;

    /// Sets the cell to stop on and starts the scroll.
    void SetActiveObject(Object& cell, int index);
    void SpinAndStop();
    void PlayAudio();
    bool IsScrolling() const { return scrolling; }

private:
    Routine Scroll();

    bool scrolling = false;
};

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
    Ref<Object> CrateRewardsView;                        ///< The reel's window.
    Ref<Object> reelContainer;
    Ref<CrateRewardsViewController> rewardController;
    Ref<CrateRewardUIHandler> activeCrate;  ///< The cell the reel rests on.
    Ref<Object> activeReward;
    Ref<Object> CrateRewardCollectedView;
    Ref<Object> CashRewardPanel, RewardsMultipier, RewardMultipliedGO, CloseBtn, collectButton;
    Ref<ui::Text> CashRewardText, CashRewardMultiplierText, CollectRewardTxt;
    Ref<ui::Image> RewardShowImage;                    ///< The big picture of the prize.
    std::vector<Ref<ui::Image>> RewardShowSmallImage;  ///< The small pictures of its kind beside the amounts.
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
    /// Collect: credits the reward once and closes.
    void UpdateReward();
    void WatchVideoForDoubleReward();
    /// The model's double-it event; only this popup's own is taken.
    void ClaimRewardEvent(int multiplier, CrateSystemUIHandler* popup) override;
    /// The model's refresh: both panels afresh.
    void UpdateCrateSystemUI(CrateSystemUIHandler*) override { Init(false); }
    void RewardPanelCloseButtonPressed();
    void EnableCarStageCanvas();
    /// Lights the cell the reel rests on.
    void EnableActiveCrate();
    /// The chest is open: the blocker takes every touch while the reel shows.
    void TurnOnTheBlockerImage();
    /// The chest's animation ended: the reel slides to the prize.
    void CrateAnimationOver();
    /// Builds the reel of an opened crate: 40 cells whose 30th carries `reward`, the others the pattern of `type`.
    void ShowCrateRewards(const CRewardData& reward, CrateType type);
    void DriveButtonPressed();
    void DriveLaterButtonPressed();
    void CloseAllCrateRewardPanel();
    /// The crate-rewards report of a crate shown in or closed from the popup of that source.
    static void DisplayCrateRewardsFirebaseEvent(const std::string& action, CrateType type, CrateSource source);
    /// The congratulations report of a won car.
    void Congrats_events(const std::string& itemName, int itemNo = 0, const std::string& itemCategory = "",
                         const std::string& action = "") const;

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
    /// The reel lights up 6 seconds after it was built, and the result shows 2 seconds later.
    Routine HighlightAndClaim();
    Routine CloseAfterDouble();

    bool claimed = false;
    bool bannerWasShown = false;
    std::vector<VNL::CrateSystem::RewardType> reelTypes;
};

/// The reel's pattern for a crate and its picked reward: what the cells show, in order, with the pick at
/// `activeCrateID`.
std::vector<VNL::CrateSystem::RewardType> CrateReelPattern(VNL::CrateSystem::CrateType crate,
                                                           VNL::CrateSystem::RewardType picked);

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

/// Registers the chests' templates.
void RegisterCrateModels();

/// Builds the crate popup on `host`, with its show over the whole of `screen`. The two crate cards go into
/// `freeHost` and `vipHost` when both are given, else side by side into `host`.
CrateSystemUIHandler& BuildCratePopup(Object& host, Object& screen, VNL::CrateSystem::CrateSource source,
                                      Object* freeHost = nullptr, Object* vipHost = nullptr);
