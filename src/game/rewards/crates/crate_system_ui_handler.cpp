// The crate popup: the show of an opened crate, from the chest to the claim, and where its car leads.

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/level/screens/screen_flow.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/theme/theme.h"

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;

namespace {

CrateSystemManager& Model() {
    return CrateSystemManager::Instance();
}

void SetWords(const Ref<ui::Text>& label, const std::string& words) {
    if (label) label->text = words;
}

CurruncySpentTypeForEvents EarnedType(RewardType type) {
    switch (type) {
        case RewardType::COIN: return CurruncySpentTypeForEvents::COINS;
        case RewardType::BLUEPRINTS: return CurruncySpentTypeForEvents::BLUEPRINTS;
        case RewardType::KEYS: return CurruncySpentTypeForEvents::KEY;
        default: return CurruncySpentTypeForEvents::NONE;
    }
}

/// A currency result as shown: claimed as it stands, or doubled by the ads that the crate's double-it counted.
void ReportResult(const CRewardData& reward, CrateType crateType, CrateSource source, bool doubled) {
    const bool vip = crateType == CrateType::VIP;
    std::string action = "claim";
    if (doubled) {
        std::vector<int> slots = (vip ? crateVipDoubleAdFill : crateFreeDoubleAdFill).Get();
        slots.resize(2, 0);
        action = slots[1] <= 0 ? "video" : slots[0] <= 0 ? "rv_to_interstitials" : "combine";
    }
    UnlockedItem item;
    item.item_type = "crate_reward";
    item.source = EnumName(source);
    item.item_category = "reward";
    item.item_name = vip ? "vip_gift" : "free_gift";
    item.item_no = "0";
    if (doubled) {
        item.type = vip ? "double_rwd_vipcrate" : "double_rwd_freecrate";
        item.type_old = CrateSystemUIHandler::GetAdPlacementForDoubleReward(crateType, source);
    }
    item.action = action;
    item.curruncy_earned_type = EarnedType(reward.Type);
    item.curruncy_earned = reward.RewardAmount;
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "source_type", scenes::Active());
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

}  // namespace

std::vector<RewardType> CrateReelPattern(CrateType crate, RewardType picked) {
    const bool vip = crate == CrateType::VIP;
    std::vector<RewardType> pattern = {RewardType::COIN, RewardType::BLUEPRINTS, RewardType::KEYS};
    if (vip) pattern.push_back(RewardType::CAR);
    const auto match = std::ranges::find(pattern, picked);
    if (match != pattern.end()) {
        pattern.erase(match);
        pattern.insert(pattern.begin() + (vip ? 2 : 0), picked);
    }
    return pattern;
}

// The popup.

void CrateSystemUIHandler::OnEnable() {
    CrateSystemUIHandlerBase::OnEnable();
    if (isAutoInit) {
        Cancel(&CrateSystemUIHandler::InitAfterEnable);
        After(0.01f, &CrateSystemUIHandler::InitAfterEnable);
    }
}

void CrateSystemUIHandler::OnDisable() {
    CrateSystemUIHandlerBase::OnDisable();
}

void CrateSystemUIHandler::InitAfterEnable() {
    Init(true);
}

void CrateSystemUIHandler::Init(bool triggerEvents) {
    InitVIPCrate(triggerEvents);
    InitFreeCrate(triggerEvents);
}

void CrateSystemUIHandler::InitVIPCrate(bool triggerEvents) {
    if (VIPCrateUIHandler) VIPCrateUIHandler->Init(this);
    if (triggerEvents) DisplayCrateRewardsFirebaseEvent("shown", CrateType::VIP, crateSource);
}

void CrateSystemUIHandler::InitFreeCrate(bool triggerEvents) {
    if (FreeCrateUIHandler) {
        FreeCrateUIHandler->Init(this);
        FreeCrateUIHandler->InitTimer();
    }
    if (triggerEvents) DisplayCrateRewardsFirebaseEvent("shown", CrateType::FREE, crateSource);
}

void CrateSystemUIHandler::initVIProgression() {
    if (VIPCrateProgressionUIHandler) VIPCrateProgressionUIHandler->Init(true);
    if (screenProgression) screenProgression->Init(true);
}

std::string CrateSystemUIHandler::GetAdPlacementForFreeCrate(CrateSource source) {
    return source == CrateSource::Interim ? "rv_freegift_resettimer_interim" : "freegift_resettimer_video";
}

std::string CrateSystemUIHandler::GetAdPlacementForDoubleReward(CrateType crateType, CrateSource source) {
    const bool interim = source == CrateSource::Interim;
    if (crateType == CrateType::VIP) return interim ? "rv_double_it_vipcrate_interim" : "rv_double_it_vipcrate_store";
    return interim ? "rv_double_it_freecrate_interim" : "freegift_rewards_video";
}

void CrateSystemUIHandler::DisplayCrateRewardsFirebaseEvent(const std::string& action, CrateType type,
                                                            CrateSource source) {
    // The screen the loaded scenes name comes first; the popup's own source stands in where they name none.
    const std::string screen = VNLFirebaseHelper::CheckOWEventSource();
    AnalyticsEvent("display_crate_rewards")
        .Add("source", screen.empty() ? std::string(EnumName(source)) : screen)
        .AddIfGiven("action", action)
        .Add("type", EnumName(type))
        .ChapterInfo()
        .DetailedMode()
        .Send();
}

void CrateSystemUIHandler::OpenCrate(CrateType type) {
    // Only the two crates open; a second tap while one is showing opens nothing.
    if (isAnimationWorking || (type != CrateType::FREE && type != CrateType::VIP)) return;
    isAnimationWorking = true;
    crateType = type;
    claimed = false;
    const char* panel = type == CrateType::VIP ? "crate_vip" : "crate_free";
    if (crateSource == CrateSource::Interim) {
        VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent("tap", panel, "claim", 0, "");
    }
    // The show stands over everything else of its screen, the banner included, and starts afresh.
    for (const Ref<Object>& layer : {CrateAnimationBlockerView, flyLayer}) {
        if (layer && layer->Parent()) layer->SetSiblingIndex(layer->Parent()->ChildCount() - 1);
    }
    SetShown(CrateRewardCollectedView, false);
    SetShown(CashRewardPanel, false);
    SetShown(CarRewardPanel, false);
    SetShown(CrateCarRewardGameObject, false);
    // The chest comes first; the reward is picked before anything rolls; then the reel, the videos owed, the banner.
    OpenChest(type);
    Model().CrateReward = Model().GetRewardForCrate(type);
    ShowAllRewards(type);
    if (type == CrateType::FREE) {
        freeCrateNoAdsWatched = freeCrateVideoCount.Get();
    } else {
        vipCrateNoAdsWatched = Model()._vipCrateUnlockByVideoCount();
    }
    bannerWasShown = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
    // Without a chest to play the reel comes at once.
    if (!crateAnimation) CrateAnimationOver();
}

void CrateSystemUIHandler::OpenChest(CrateType type) {
    const std::string path = std::string(CrateRewardAnimationController::PrefabPath) +
                             (type == CrateType::VIP ? PrefabNameVIPCrate : PrefabNameFreeCrate);
    Object* model = HasTemplate(path) ? Instantiate(path, crateSpwanPoint.Get()) : nullptr;
    crateAnimation = model ? model->Get<CrateRewardAnimationController>() : nullptr;
    SetShown(CrateAnimationBlockerView, true);
    if (!crateAnimation) return;
    crateAnimation->Init(this);
    crateAnimation->EnableCrate();
}

void CrateSystemUIHandler::TurnOnTheBlockerImage() {
    SetShown(CrateAnimationBlockerView, true);
    SetShown(UIParent, false);
}

void CrateSystemUIHandler::CrateAnimationOver() {
    SetShown(UIParent, true);
    SetShown(CrateRewardsView, true);
    if (activeReward && rewardController) rewardController->SetActiveObject(*activeReward, activeCrateID);
}

void CrateSystemUIHandler::ShowAllRewards(CrateType type) {
    ShowCrateRewards(type == CrateType::VIP ? Model().VIPCratCrateRewardData() : Model().FreeCratCrateRewardData(),
                     type);
}

void CrateSystemUIHandler::ShowCrateRewards(const CrateRewardData& /*rewardData*/, CrateType type) {
    crateType = type;
    _rewardData = Model().CrateReward;
    // Timed from the reel's building, whatever becomes of the chest and the scroll; a reel without its template
    // still comes to its claim.
    Cancel(&CrateSystemUIHandler::ClaimRewardDirectly);
    Cancel(&CrateSystemUIHandler::EnableActiveCrate);
    After(kHighlightAfter, &CrateSystemUIHandler::EnableActiveCrate);
    // The reel stays out of sight while the chest plays over the place it will take.
    SetShown(CrateRewardsView, false);
    reelTypes.clear();
    activeCrate = nullptr;
    activeReward = nullptr;
    rewardController = nullptr;
    CrateRewardTransform = nullptr;
    if (!RewardsViewTransform) return;
    // The reel of an earlier crate goes; a new one takes its place.
    for (Object* old : RewardsViewTransform->Children()) Destroy(*old);
    Object* reel = Instantiate(RewardsViewPrefab, RewardsViewTransform.Get());
    rewardController = reel ? reel->GetInChildren<CrateRewardsViewController>(true) : nullptr;
    if (!rewardController) return;
    CrateRewardTransform = rewardController->ContainTransform;
    if (!CrateRewardTransform) return;
    const std::vector<RewardType> pattern = CrateReelPattern(crateType, _rewardData.Type);
    for (int i = 0; i < maxCrateID; ++i) {
        const bool resting = i == activeCrateID;
        CRewardData shown;
        shown.Type = resting ? _rewardData.Type : pattern.at(i % pattern.size());
        reelTypes.push_back(shown.Type);
        Object* cell = Instantiate(CrateRewardPrefab, CrateRewardTransform.Get());
        CrateRewardUIHandler* handler = cell ? cell->Get<CrateRewardUIHandler>() : nullptr;
        if (!handler) continue;
        cell->Require<ui::Frame>().SetPosition({i * (kCellWidth + kCellGap) + kCellWidth / 2, 0});
        // Pattern cells carry only a kind; the resting cell carries the reward itself.
        handler->SetUI(resting ? _rewardData : shown);
        if (!resting) continue;
        activeCrate = handler;
        activeReward = cell;
        if (shown.Type != RewardType::CAR) {
            theme::Label(*cell, std::to_string(_rewardData.RewardAmount)).At(ui::kBottom, {0, 10}).OneLine();
        }
    }
}

void CrateSystemUIHandler::EnableActiveCrate() {
    if (activeCrate) {
        activeCrate->Enable();
        AudioManager::PlayEffect("Star");
    }
    Cancel(&CrateSystemUIHandler::ClaimRewardDirectly);
    After(kClaimAfter, &CrateSystemUIHandler::ClaimRewardDirectly);
}

void CrateSystemUIHandler::ClaimRewardDirectly() {
    isRewardCollectedFirstTIME = true;
    prefs::Save();
    ClaimReward(1, false);
}

void CrateSystemUIHandler::ClaimReward(int multipler, bool addReward) {
    // Each opened crate is credited once, whichever way its claim comes. A doubled claim credits what its offer
    // showed: the amount times the reward's multiplier.
    const int64_t doubledAmount = int64_t{_rewardData.RewardAmount} * _rewardData.DoubleItFactor();
    if (addReward) {
        UpdateReward(multipler == 1 ? 1 : _rewardData.DoubleItFactor(), false);
        if (!claimed) return;
    }
    SetShown(CrateRewardsView, false);
    SetShown(CrateRewardCollectedView, true);
    SetShown(RewardMultipliedGO, false);
    const bool isCar = _rewardData.Type == RewardType::CAR;
    if (!isCar) {
        struct Sprites {
            RewardType type;
            const std::string &big, &small;
        };
        const Sprites sprites[] = {
            {RewardType::BLUEPRINTS, BlueprintRewardShowImageSprite, BlueprintRewardShowSmallImage},
            {RewardType::KEYS, KeyRewardShowImageSprite, KeyRewardShowSmallImage},
            {RewardType::COIN, CoinRewardShowImageSprite, CoinRewardShowSmallImage},
        };
        for (const Sprites& kind : sprites) {
            if (kind.type != _rewardData.Type || !RewardShowImage) continue;
            RewardShowImage->sprite = kind.big;
            for (const Ref<ui::Image>& small : RewardShowSmallImage) {
                if (small) small->sprite = kind.small;
            }
        }
        SetWords(CashRewardText, std::to_string(_rewardData.RewardAmount));
        SetWords(CollectRewardTxt, Tr("Crate.Collect.Button", _rewardData.RewardAmount));
        if (multipler == 1) {
            // A new result: its offer shows what a doubled claim credits, and it has its own close button.
            SetWords(CashRewardMultiplierText, Tr("Crate.DoubleIt.Button", doubledAmount));
            SetShown(RewardsMultipier, true);
            SetShown(collectButton, true);
            SetShown(CloseBtn, true);
        } else if (multipler == 2) {
            SetWords(CashRewardText, std::to_string(doubledAmount));
            SetShown(collectButton, false);
            FlyToBalance();
            ShowRewardConfirmation();
        }
        SetShown(CashRewardPanel, true);
        isAnimationWorking = false;
        ReportResult(_rewardData, crateType, crateSource, multipler != 1);
    } else if (multipler <= 1) {
        ShowCar();
    }
    // In the store both crates show their new state at once; the level's screen waits for the close.
    if (crateSource == CrateSource::Store && addReward) Init(false);
}

void CrateSystemUIHandler::ShowCar() {
    // A car is given as it rolls onto the stage, and its crate is marked collected in the same frame, not only
    // at drive now or later: a game stopped on the stage must not keep a crate owed for a car it gave.
    Credit(1);
    SetShown(CashRewardPanel, false);
    if (CarSpawnScriptRef) CarSpawnScriptRef->SpawnCar(_rewardData.RewardName, this);
    SetShown(CrateCarRewardGameObject, true);
    car = CarDynamicData::Find(_rewardData.RewardName);
    if (car) {
        SetWords(carName, car->title);
        ReportCarWon();
    }
    AudioManager::PlayEffect("CarRoll");
    // Without a stage nothing would end the entrance: the buttons come at once.
    if (!CarSpawnScriptRef || !CarSpawnScriptRef->carStageAnimationEventHandler) EnableCarStageCanvas();
}

void CrateSystemUIHandler::ReportCarWon() {
    const int number = car->_CarNumbInGarage + 1;
    VNLFirebaseEventsManager::CarUnlock(car->_CarName, car->_CarNumbInGarage, "crate", "crate", 1, "", "",
                                        CurrentCarCategory.Get());
    UnlockedItem item;
    item.item_type = "car";
    item.source = EnumName(crateSource);
    item.item_category = EnumName(car->_CarCategory);
    item.item_name = car->_CarName;
    item.item_no = std::to_string(number);
    item.type = "crate_reward_vip_car";
    item.count = "1";
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "source_type", scenes::Active());
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
    ReportCar("show");
}

void CrateSystemUIHandler::ReportCar(const std::string& action) const {
    if (car) Congrats_events(car->_CarName, car->_CarNumbInGarage + 1, EnumName(car->_CarCategory), action);
}

void CrateSystemUIHandler::Congrats_events(const std::string& itemName, int itemNo, const std::string& itemCategory,
                                           const std::string& action) const {
    AnalyticsEvent event("display_congratulations_popup");
    event.Add("item_type", "crate_reward_vip_car").AddIfGiven("item_name", itemName);
    if (itemNo > 0) event.Add("item_no", itemNo);
    event.AddIfGiven("item_category", itemCategory)
        .AddIfGiven("action", action)
        .Add("source", EnumName(crateSource))
        .Add("level", lastPlayedLevelInt())
        .DetailedMode()
        .Send();
}

void CrateSystemUIHandler::EnableCarStageCanvas() {
    SetShown(CarRewardPanel, true);
    isAnimationWorking = false;
}

bool CrateSystemUIHandler::Credit(int multiplier) {
    if (claimed) return false;
    claimed = Model().Collect(crateType, multiplier);
    if (claimed) (crateType == CrateType::VIP ? vipRewardClaimed : freeRewardClaimed)();
    return claimed;
}

void CrateSystemUIHandler::UpdateReward(int multipler) {
    if (isAnimationWorking || claimed) return;
    UpdateReward(multipler, true);
    // Collected: the reward flies to the balance and the result closes.
    SetShown(RewardsMultipier, false);
    FlyToBalance();
    RewardPanelCloseButtonPressed();
}

void CrateSystemUIHandler::UpdateReward(int multipler, bool triggerEvent) {
    // Each opened crate is credited once, whichever way its claim comes.
    if (!Credit(multipler) || !triggerEvent) return;
    UnlockedItem item;
    item.item_type = "crate_reward";
    item.source = EnumName(crateSource);
    item.item_category = "reward";
    item.item_name = EnumName(crateType);
    item.item_no = "0";
    item.action = "collect";
    item.curruncy_earned_type = EarnedType(_rewardData.Type);
    item.curruncy_earned = static_cast<int>(
        std::min<int64_t>(int64_t{_rewardData.RewardAmount} * multipler, std::numeric_limits<int>::max()));
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

void CrateSystemUIHandler::WatchVideoForDoubleReward() {
    if (claimed || isAnimationWorking) return;
    Model().Source = crateSource;
    if (crateType == CrateType::VIP) {
        Model().WatchVideoForVIPCrateDoubleReward(this);
    } else {
        Model().WatchVideoForFreeCrateDoubleReward(this);
    }
}

void CrateSystemUIHandler::ClaimRewardEvent(int multiplier, CrateSystemUIHandler* popup) {
    if (popup != this || claimed) return;
    CrateSystemUIHandlerBase::ClaimRewardEvent(multiplier, popup);
    // A doubled car gives nothing more: the crate is marked and its result closes.
    if (_rewardData.Type == RewardType::CAR) {
        if (Credit(multiplier)) RewardPanelCloseButtonPressed();
        return;
    }
    ClaimReward(multiplier, true);
    // Collected with its credit: its panel shows afresh at once, behind the confirmation.
    OnCrateCollected();
}

void CrateSystemUIHandler::ShowRewardConfirmation() {
    SetShown(RewardMultipliedGO, true);
    // The offer, the multiplier text's parent, gives way to the confirmation.
    SetShown(RewardsMultipier, false);
    Stop(&CrateSystemUIHandler::CloseAfterDouble);
    Start(&CrateSystemUIHandler::CloseAfterDouble);
}

Routine CrateSystemUIHandler::CloseAfterDouble() {
    SetShown(CloseBtn, false);
    co_await Seconds(kDoubledCloseAfter);
    RewardPanelCloseButtonPressed();
}

void CrateSystemUIHandler::FlyToBalance() {
    if (!flyLayer || !RewardShowImage) return;
    const char* names[] = {"wallet_coins", "wallet_blueprints", "wallet_keys"};
    const int index = static_cast<int>(_rewardData.Type);
    if (index < 0 || index > 2) return;
    Object* target = Self().Root().FindDescendant(names[index]);
    if (!target) target = Self().Root().FindDescendant("coins");
    if (!target) return;
    ItemCollector& collector = flyLayer->Require<ItemCollector>();
    collector.itemPrefab = index == 0 ? "coin" : index == 1 ? "blueprint" : "key";
    collector.Collect(RewardShowImage->Self(), *target);
    AudioManager::PlayEffect("Coin");
}

void CrateSystemUIHandler::RewardPanelCloseButtonPressed() {
    if (isAnimationWorking) return;
    // A closed result is still the player's: an uncollected reward is credited as it closes.
    if (!claimed) {
        Credit(1);
        FlyToBalance();
    }
    Stop(&CrateSystemUIHandler::CloseAfterDouble);
    CloseShow();
    OnCrateCollected();
    DisplayCrateRewardsFirebaseEvent("close", crateType, crateSource);
    OnRewardPanelCloseButtonPressedEvent(*this);
}

void CrateSystemUIHandler::CloseShow() {
    SetShown(CrateRewardsView, false);
    SetShown(CrateRewardCollectedView, false);
    SetShown(CashRewardPanel, false);
    SetShown(CarRewardPanel, false);
    SetShown(CrateCarRewardGameObject, false);
    SetShown(CrateAnimationBlockerView, false);
    SetShown(UIParent, true);
    if (std::exchange(bannerWasShown, false)) VNLAdHelper::ToggleBanner(true);
}

void CrateSystemUIHandler::OnCrateCollected() {
    Credit(1);
    // The collected crate's panel is shown afresh; the VIP one is reported as shown again.
    if (crateType == CrateType::VIP) {
        InitVIPCrate(true);
    } else {
        InitFreeCrate(false);
    }
}

void CrateSystemUIHandler::DriveLaterButtonPressed() {
    if (isAnimationWorking) return;
    OnCrateCollected();
    CloseShow();
    OnDriveLaterButtonPressedEvent(*this);
    ReportCar("close");
}

void CrateSystemUIHandler::CloseAllCrateRewardPanel() {
    CloseShow();
    if (CarSpawnScriptRef) CarSpawnScriptRef->TurnOff();
}

void CrateSystemUIHandler::DriveButtonPressed() {
    if (isAnimationWorking) return;
    if (_rewardData.Type != RewardType::CAR) return ReportCar("drive");
    OnCrateCollected();
    levelFromSource = EnumName(crateSource) + "_crate_vip";
    CurrentCar = _rewardData.RewardName;
    prefs::Save();
    const Action refused{*this, [] { ShowNoInternetPopup(); }};
    const screen_flow::FinishedLevel last = screen_flow::LastLevel();
    // On the level end after a chapter's last level, that chapter's level select opens.
    if (scenes::Active() == sceneNameGameOver) {
        struct Last {
            ChapterMode mode;
            int level;
            const char* scene;
        };
        static constexpr Last kLast[] = {{ChapterMode::SCOLVAR, 100, sceneNameLevelSelectScolvar},
                                         {ChapterMode::CHALLENGES, 150, sceneNameLevelSelectMissions},
                                         {ChapterMode::NIGHT, 100, sceneNameLevelSelectNight}};
        for (const Last& chapterEnd : kLast) {
            if (curMode != chapterEnd.mode || last.number != chapterEnd.level) continue;
            gameState = GameStates::LEVEL_SELECT;
            ReportCar("drive");
            return scenes::Load(chapterEnd.scene);
        }
    }
    if (curMode == ChapterMode::FREE) {
        ReportCar("drive");
        return LevelDataManager::instance->StartFreeDrive(false, false);
    }
    // Over the hub the hub opens afresh, with the new car in its garage.
    if (scenes::Active() == sceneNameChapterSelect) return scenes::Load(sceneNameChapterSelect);
    if (last.number <= 0) {
        // No level behind the store (its level select, the garage): there is no next level to take, so the player's
        // next lesson starts, in the new car.
        curMode = ChapterMode::SCOLVAR;
        ReportCar("drive");
        return level_start::Start(level_start::LastUnlockedLevel(ChapterMode::SCOLVAR), levelFromSource,
                                  level_start::Starter::Hub, refused);
    }
    // The next level when it is unlocked, else the level just played again, in the new car.
    const int next = last.nextNumber > 0 ? last.nextNumber : last.number + 1;
    if (!level_start::PassesOfflineGrace(next)) return refused();
    if (!ScoreManager::isNextLevelUnlocked()) return LevelDataManager::instance->LoadNextLevel(last.number);
    ReportCar("drive");
    LevelDataManager::instance->LoadNextLevel(next);
}

bool CrateSystemUIHandler::DeviceBackButtonPressed() {
    if (isAnimationWorking) return true;
    if (CarRewardPanel && CarRewardPanel->IsActive()) {
        DriveLaterButtonPressed();
        return true;
    }
    if (CashRewardPanel && CashRewardPanel->IsActive()) {
        RewardPanelCloseButtonPressed();
        return true;
    }
    return false;
}

void CrateSystemUIHandler::UnlockFreeCrate() {
    Model().Source = crateSource;
    Model().WatchVideoForFreeCrate(this);
    if (crateSource == CrateSource::Interim) {
        VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent("tap", "crate_free", "video", 0, "");
    }
}

void CrateSystemUIHandler::UnlockVIPCrate() {
    Model().Source = crateSource;
    Model().WatchVideoForVIPCrate(this);
    if (crateSource == CrateSource::Interim) {
        VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent("tap", "crate_vip", "video", 0, "");
    }
}
