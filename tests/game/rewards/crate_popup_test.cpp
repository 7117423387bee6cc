#include <fmt/format.h>

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/node.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/rewards/crates/crate_button_blip_show.h"
#include "game/rewards/crates/crate_popup_layout.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/theme/theme.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/services_test.h"

namespace {

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;
using Type = RewardType;

/// A store's crate popup on a plain screen, with a free crate that always gives 100 coins (multiplier 3, so that
/// what is shown and what is credited can be told apart) and a VIP crate that gives a built-in car.
class CratePopupTest : public EngineTest {
protected:
    CrateSystemUIHandler* popup = nullptr;
    int opened = 0;

    void SetUp() override {
        prefs::SetString("free_crate_reward_data", R"({"CrateRewardsCollection":[{"UseProbability":true,
            "RewardDataList":[{"Type":"COIN","RewardAmount":100,"RewardMultiplier":3,"RewardProbability":100}]}]})");
        prefs::SetString("vip_crate_reward_data", R"({"CrateRewardsCollection":[{"UseProbability":true,
            "RewardDataList":[{"Type":"CAR","RewardName":"no_such_car","RewardProbability":100}]},
            {"UseProbability":true,"RewardDataList":[{"Type":"KEYS","RewardAmount":4,"RewardProbability":100}]}]})");
        CrateSystemManager::Instance().Init();
        RegisterCrateModels();
        CrateSystemManager::OnCrateOpened.Add(Forever(), [this](CrateType, const CRewardData&, int) { ++opened; });
        LoadScene([this](Object& root) {
            const ui::Node screen = theme::Screen(root, "screen");
            popup = &BuildCratePopup(ui::Box(screen, "crates"), screen, CrateSource::Store);
        });
        RunFor(0.1f);
    }
    void TearDown() override { CrateSystemManager::OnCrateOpened.Remove(Forever()); }

    /// Opens the free crate and waits for its result.
    void OpenToResult(CrateType type = CrateType::FREE) {
        popup->OpenCrate(type);
        ASSERT_TRUE(popup->isAnimationWorking);
        ASSERT_TRUE(RunUntil([this] { return !popup->isAnimationWorking; }, 12));
    }
};

TEST(CrateReelTest, ThePickRestsOnCellThirtyWithTheNeighboursOfItsPattern) {
    struct Case {
        CrateType crate;
        Type picked;
        std::vector<Type> pattern;
    };
    const Case cases[] = {
        {CrateType::VIP, Type::COIN, {Type::BLUEPRINTS, Type::KEYS, Type::COIN, Type::CAR}},
        {CrateType::VIP, Type::KEYS, {Type::COIN, Type::BLUEPRINTS, Type::KEYS, Type::CAR}},
        {CrateType::FREE, Type::COIN, {Type::COIN, Type::BLUEPRINTS, Type::KEYS}},
        {CrateType::FREE, Type::KEYS, {Type::KEYS, Type::COIN, Type::BLUEPRINTS}},
        {CrateType::FREE, Type::CAR, {Type::COIN, Type::BLUEPRINTS, Type::KEYS}},
    };
    for (const Case& one : cases) {
        const std::vector<Type> pattern = CrateReelPattern(one.crate, one.picked);
        EXPECT_EQ(pattern, one.pattern);
        if (one.picked != Type::CAR || one.crate == CrateType::VIP) {
            EXPECT_EQ(pattern.at(30 % pattern.size()), one.picked);
        }
    }
}

TEST_F(CratePopupTest, CollectCreditsOnceAndTheCrateIsCollectedOnce) {
    const int coins = ScoreManager::GetCoinBalance();
    OpenToResult();
    EXPECT_EQ(popup->ReelPattern().size(), 40u);
    EXPECT_EQ(popup->ReelPattern().at(30), Type::COIN);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);  // Shown, not yet credited.
    EXPECT_TRUE(popup->CloseBtn->IsActive());
    // The offer shows what a doubled claim credits: the amount times the reward's multiplier.
    EXPECT_NE(popup->CashRewardMultiplierText->text.find("300"), std::string::npos);
    popup->UpdateReward();
    popup->UpdateReward();
    popup->RewardPanelCloseButtonPressed();
    CrateSystemManager::OnClaimRewardEvent(2, popup);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 100);
    EXPECT_EQ(freeCrateOpenCount.Get(), 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(CratePopupTest, ADoubledClaimPaysTheMultipliedAmountOnceAndTheNextResultHasItsCloseButton) {
    const int coins = ScoreManager::GetCoinBalance();
    OpenToResult();
    CrateSystemManager::OnClaimRewardEvent(2, nullptr);  // Another popup's claim is not ours.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    CrateSystemManager::OnClaimRewardEvent(2, popup);
    CrateSystemManager::OnClaimRewardEvent(2, popup);
    popup->UpdateReward();
    EXPECT_EQ(popup->CashRewardText->text, "300");
    // In the store the paid crate shows its new wait at once, before the timed close.
    EXPECT_TRUE(popup->FreeCrateUIHandler->FreeCrateUnlockByVideo->IsActiveSelf());
    EXPECT_FALSE(popup->CloseBtn->IsActive());  // The timed close hides it...
    RunFor(2.5f);
    popup->RewardPanelCloseButtonPressed();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 300);
    EXPECT_EQ(freeCrateOpenCount.Get(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popup->CrateAnimationBlockerView->IsActive());

    freeCrateNoAdsWatched = 0;
    OpenToResult();
    EXPECT_TRUE(popup->CloseBtn->IsActive());  // ...and each new result shows it again.
    EXPECT_EQ(popup->ReelPattern().size(), 40u);
    EXPECT_EQ(popup->CrateRewardTransform->ChildCount(), 40);
    EXPECT_EQ(popup->RewardsViewTransform->ChildCount(), 1);  // The first crate's reel is gone.
}

TEST_F(CratePopupTest, TheDoubleItOfferShowsAndADoubledClaimCreditsTheAmountTimesTheRewardsMultiplier) {
    struct Case {
        int multiplier;
        int doubled;  ///< What the offer and the doubled result show, and what the doubled claim credits.
    };
    // A multiplier that would double nothing doubles.
    const Case cases[] = {{3, 300}, {2, 200}, {5, 500}, {1, 200}, {0, 200}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.multiplier);
        prefs::SetString("free_crate_reward_data",
                         fmt::format(R"({{"CrateRewardsCollection":[{{"UseProbability":true,"RewardDataList":[)"
                                     R"({{"Type":"COIN","RewardAmount":100,"RewardMultiplier":{},)"
                                     R"("RewardProbability":100}}]}}]}})",
                                     one.multiplier));
        CrateSystemManager::Instance().Init();
        freeCrateNoAdsWatched = 0;
        const int coins = ScoreManager::GetCoinBalance();
        OpenToResult();
        EXPECT_NE(popup->CashRewardMultiplierText->text.find(std::to_string(one.doubled)), std::string::npos)
            << popup->CashRewardMultiplierText->text;
        CrateSystemManager::OnClaimRewardEvent(2, popup);
        EXPECT_EQ(popup->CashRewardText->text, std::to_string(one.doubled));
        EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + one.doubled);
        RunFor(2.5f);
    }
}

TEST_F(CratePopupTest, TheChestHandsOverToTheReelWhichRestsThePickInTheWindowsMiddleBeforeItLightsUp) {
    const double opened = clocks::UnscaledTime();
    popup->OpenCrate(CrateType::VIP);
    // The chest of the crate opened, made from its template where the chests stand.
    ASSERT_TRUE(popup->crateAnimation);
    const Ref<Object> chest = popup->crateAnimation->Self();
    EXPECT_EQ(chest->name, "VipCrateModel(Clone)");
    EXPECT_EQ(chest->Parent(), popup->crateSpwanPoint.Get());
    EXPECT_TRUE(chest->IsActive());
    EXPECT_EQ(chest->FindDescendant("chest_base")->Require<ui::Image>().sprite, "Crate/Model/vip_chest_base");
    EXPECT_FALSE(popup->UIParent->IsActiveSelf());  // The panels make way for the chest...
    ASSERT_TRUE(RunUntil([this] { return popup->rewardController->IsScrolling(); }, 4));
    // The chest's animation ends well before the reel must rest, and its end starts the scroll; then it goes.
    const double started = clocks::UnscaledTime();
    EXPECT_LT(started - opened, 2.7);
    EXPECT_TRUE(popup->UIParent->IsActiveSelf());  // ...and come back, under the reel, as it hands over.
    RunFrames();
    EXPECT_FALSE(chest);
    EXPECT_EQ(popup->crateSpwanPoint->ChildCount(), 0);
    ASSERT_TRUE(RunUntil([this] { return !popup->rewardController->IsScrolling(); }, 5));
    // A tenth of a second's pause, then a slide of 3 seconds of real time that rests until 3.3 have passed.
    EXPECT_NEAR(clocks::UnscaledTime() - started, 3.4, 0.05);
    Object& cell = *popup->activeReward;
    EXPECT_EQ(&cell, &popup->CrateRewardTransform->Child(CrateSystemUIHandler::activeCrateID));
    const ui::Frame& window = popup->rewardController->ScrollRectTransform->Require<ui::Frame>();
    const ui::Frame& frame = cell.Require<ui::Frame>();
    const float middle = popup->CrateRewardTransform->Require<ui::Frame>().Position().x + frame.Position().x +
                         frame.size.x * (0.5f - frame.pivot.x);
    EXPECT_NEAR(middle, window.size.x / 2, 0.5f);
    // Only the resting cell carries the reward, and it lights up once the show reaches it.
    EXPECT_EQ(popup->activeCrate->rewardBg->sprite, "Crate/cell");
    ASSERT_TRUE(RunUntil([this] { return popup->activeCrate->rewardBg->sprite == "Crate/cell_active"; }, 4));
    EXPECT_EQ(popup->activeCrate->rewardItem->sprite, popup->activeCrate->keySprite);
    // It is lit at its full size at once, and alone.
    EXPECT_EQ(popup->activeCrate->rewardBg->Self().LocalScale(), Vec3(1.15f, 1.15f, 1));
    EXPECT_EQ(popup->CrateRewardTransform->Child(CrateSystemUIHandler::activeCrateID - 1).LocalScale(), Vec3(1));
}

TEST_F(CratePopupTest, TheBackKeyIsSwallowedDuringTheShowAndClosesTheResultOnce) {
    const int coins = ScoreManager::GetCoinBalance();
    popup->OpenCrate(static_cast<CrateType>(2));  // No such crate: nothing opens, and the back key stays free.
    EXPECT_FALSE(popup->isAnimationWorking);
    EXPECT_FALSE(popup->DeviceBackButtonPressed());
    popup->OpenCrate(CrateType::FREE);
    popup->OpenCrate(CrateType::FREE);  // A second tap opens nothing more.
    RunFor(1);
    EXPECT_TRUE(popup->DeviceBackButtonPressed());
    EXPECT_TRUE(popup->isAnimationWorking);
    ASSERT_TRUE(RunUntil([this] { return !popup->isAnimationWorking; }, 12));
    EXPECT_TRUE(popup->DeviceBackButtonPressed());
    EXPECT_FALSE(popup->DeviceBackButtonPressed());
    // A result closed without collecting is still paid, once.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 100);
    EXPECT_EQ(opened, 1);
}

TEST_F(CratePopupTest, ACarTheCatalogueLacksIsNotPickedAndTheCarButtonsMarkNothingMore) {
    vipCrateUnlockByCount = 5;
    // The only car is not in the catalogue: never given, so the pick moves on to the keys.
    const int keys = ScoreManager::GetKeysBalance();
    OpenToResult(CrateType::VIP);
    EXPECT_EQ(popup->_rewardData.Type, Type::KEYS);
    popup->UpdateReward();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + 4);
    EXPECT_EQ(vipCrateUnlockByCount.Get(), 0);
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    popup->DriveLaterButtonPressed();
    popup->DriveButtonPressed();
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(CratePopupTest, TheFreeCountdownShowsHoursMinutesAndWholeSecondsLeftWithoutTheDays) {
    struct Case {
        float intervalMinutes;
        int64_t leftMilliseconds;
        const char* shown;
    };
    const Case cases[] = {
        {10, 9 * 60'000 + 59'500, "00:09:59"},  // Seconds are whole ones: half a second left of 10 is still 9.
        {10, 999, "00:00:00"},
        {26 * 60, 25 * 3'600'000, "01:00:00"},  // A day and an hour left shows the hour alone.
    };
    FreeCrateUIHandler& panel = *popup->FreeCrateUIHandler;
    for (const Case& one : cases) {
        prefs::SetString(
            "free_crate_reward_data",
            fmt::format(R"({{"RewardIntervalTimePre":{},"CrateRewardsCollection":[]}})", one.intervalMinutes));
        CrateSystemManager::Instance().Init();
        const int64_t interval = static_cast<int64_t>(one.intervalMinutes) * 60'000;
        CrateSystemManager::UpdateFreeCrateClaimTime(RewardSystem::ServerNow() - (interval - one.leftMilliseconds));
        panel.SetRemainingTime();
        EXPECT_EQ(panel.FreeCrateTimerText->text, one.shown) << one.shown;
    }
}

TEST_F(CratePopupTest, AtZeroTheFreePanelTurnsReadyOnEveryTickOfItsOneCountdown) {
    freeCrateNoAdsWatched = 3;
    CrateSystemManager::UpdateFreeCrateClaimTime(RewardSystem::ServerNow() - 11 * 60'000);
    FreeCrateUIHandler& panel = *popup->FreeCrateUIHandler;
    int ready = 0;
    panel.onRewardReadyEvent.Add(panel, [&ready] { ++ready; });
    // Every refresh restarts the countdown; it must not add another one.
    for (int i = 0; i < 4; ++i) popup->Init(false);
    EXPECT_EQ(panel.FreeCrateTimerText->text, "00:00:00");
    EXPECT_TRUE(panel.openButton->IsActiveSelf());
    EXPECT_FALSE(panel.FreeCrateTimer->IsActiveSelf());
    ready = 0;
    RunFor(3.05f);
    EXPECT_EQ(ready, 3);
}

}  // namespace

namespace {

TEST_F(CratePopupTest, EachPanelsPadlockCoversItsLockedCrateAndHidesAfterAClaim) {
    struct Case {
        CrateUIHandlerBase* panel;
        void (*lock)();
        void (*ready)();
    };
    const Case cases[] = {
        {&*popup->FreeCrateUIHandler,
         [] { CrateSystemManager::UpdateFreeCrateClaimTime(RewardSystem::ServerNow()), freeCrateNoAdsWatched = 1; },
         [] { CrateSystemManager::UpdateFreeCrateClaimTime(RewardSystem::ServerNow() - 11 * 60'000); }},
        {&*popup->VIPCrateUIHandler, [] { vipCrateUnlockByCount = 0; }, [] { vipCrateUnlockByCount = 5; }},
    };
    for (const Case& one : cases) {
        CrateUIHandlerBase& panel = *one.panel;
        ASSERT_TRUE(panel.unlockPanel);
        int claimed = 0;
        panel.onRewardClaimedEvent.Add(panel, [&claimed] { ++claimed; });
        one.lock();
        panel.Init(nullptr);
        EXPECT_TRUE(panel.unlockPanel->IsActiveSelf()) << panel.Self().name;
        one.ready();
        panel.Init(nullptr);
        EXPECT_FALSE(panel.unlockPanel->IsActiveSelf()) << panel.Self().name;
        // Claimed, the crate is locked again, yet the padlock stays off until the panel is set up anew.
        one.lock();
        panel.isOpened = true;
        panel.Init(nullptr);
        EXPECT_EQ(claimed, 1) << panel.Self().name;
        EXPECT_FALSE(panel.unlockPanel->IsActiveSelf()) << panel.Self().name;
        EXPECT_FALSE(panel.isOpened);
        panel.Init(nullptr);
        EXPECT_EQ(claimed, 1) << panel.Self().name;
        EXPECT_TRUE(panel.unlockPanel->IsActiveSelf()) << panel.Self().name;
        panel.onRewardClaimedEvent.Remove(panel);
    }
}

class CrateBlipTest : public EngineTest {};

TEST_F(CrateBlipTest, TheBlipsShowExactlyWhileACrateCanBeOpenedOrForTheHubsAlsoWhileTheWheelIsFree) {
    CrateSystemManager::Instance().Init();
    SpinWheelStatus::Init();
    SpinWheelStatus::SetUnlockTimeWithOffset(0);  // The wheel waits.
    CrateButtonBlipShow* crates = nullptr;
    CrateAndSpinWheelButtonBlipShow* hub = nullptr;
    LoadScene([&crates, &hub](Object& root) {
        Object& tab = root.AddChild("free");
        crates = &tab.Add<CrateButtonBlipShow>();
        crates->blipImage = tab.AddChild("blip");
        Object& button = root.AddChild("crates");
        hub = &button.Add<CrateAndSpinWheelButtonBlipShow>();
        hub->blipImage = button.AddChild("blip");
    });
    const auto shown = [&crates, &hub] {
        return std::pair{crates->blipImage->IsActiveSelf(), hub->blipImage->IsActiveSelf()};
    };
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW());
    freeCrateNoAdsWatched = 1;
    RunFor(1.5f);
    EXPECT_EQ(shown(), std::pair(false, false));
    vipCrateUnlockByCount = 5;
    RunFor(1.5f);
    EXPECT_EQ(shown(), std::pair(true, true));
    vipCrateUnlockByCount = 0;
    // The free crate's wait runs out on the server clock alone.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - 11 * 60 * 1000);
    RunFor(1.5f);
    EXPECT_EQ(shown(), std::pair(true, true));
    // The wheel is free while no crate waits: only the hub's dot shows, and it stays with the wheel after a turn.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW());
    SpinWheelStatus::SetUnlockTimeWithOffset(24 * 3600);  // Stamped a day ago.
    RunFor(1.5f);
    EXPECT_EQ(shown(), std::pair(false, true));
    SpinWheelStatus::RewardSelected();
    VNL::SpinWheel::SpinWheelController::WheelRewardEvent(true);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(CrateBlipTest, TheHubsBlipLoadsTheDeliveredWheelTableEachTimeItShows) {
    CrateSystemManager::Instance().Init();
    CrateAndSpinWheelButtonBlipShow* hub = nullptr;
    auto table = std::make_shared<VNL::Reward::RewardUnlockConfigSO>();
    LoadScene([&hub, &table](Object& root) {
        Object& button = root.AddChild("crates");
        hub = &button.Add<CrateAndSpinWheelButtonBlipShow>();
        hub->rewardUnlockConfig = table;
        hub->blipImage = button.AddChild("blip");
    });
    EXPECT_EQ(table->CountForKey("time"), 0);  // Nothing delivered: the table is left as it is.
    prefs::SetString("spin_wheel_unlock", R"({"data":[{"key":"time","count":77}]})");
    hub->Self().SetActive(false);
    hub->Self().SetActive(true);
    EXPECT_EQ(table->CountForKey("time"), 77);
    EXPECT_EQ(hub->rewardUnlockConfig, table);

    // Without a table of its own it takes the wheel's.
    Object& other = Object::Create("other");
    auto& plain = other.Add<CrateAndSpinWheelButtonBlipShow>();
    other.SetActive(false).SetActive(true);
    EXPECT_EQ(plain.rewardUnlockConfig, SpinWheelStatus::Table());
}

}  // namespace

namespace {

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;

class CrateCarStageTest : public GameTest {};

TEST_F(CrateCarStageTest, AWonCarRollsOntoTheStageAsItsModelAndTheStoreClearsIt) {
    Launch();
    ASSERT_TRUE(CarDynamicData::Find("ts_con_011"));
    prefs::SetString("vip_crate_reward_data", R"({"CrateRewardsCollection":[{"UseProbability":true,
        "RewardDataList":[{"Type":"CAR","RewardName":"ts_con_011","RewardProbability":100}]}]})");
    CrateSystemManager::Instance().Init();
    vipCrateUnlockByCount = 5;
    CrateSystemUIHandler* popup = nullptr;
    LoadScene([&popup](Object& root) {
        const ui::Node screen = theme::Screen(root, "screen");
        popup = &BuildCratePopup(ui::Box(screen, "crates"), screen, CrateSource::Store);
    });
    RunFor(0.1f);
    popup->OpenCrate(CrateType::VIP);
    RunFor(0.1f);
    // Straight to the result: the game's own flow moves on from this test screen before the whole show has run.
    popup->ClaimRewardDirectly();
    EXPECT_TRUE(popup->CrateCarRewardGameObject->IsActive());
    ASSERT_TRUE(popup->CarSpawnScriptRef);
    CarSpawn& stage = *popup->CarSpawnScriptRef;
    // The catalogue's own model, drawn only by the stage's camera, with its interior hidden.
    ASSERT_TRUE(stage.CarToDisplay);
    EXPECT_EQ(stage.spwanPoint->ChildCount(), 1);
    EXPECT_EQ(stage.CarToDisplay->Layer(), LAYER_CrateCar);
    if (Object* interior = stage.CarToDisplay->FindDescendant("Interior")) {
        EXPECT_FALSE(interior->IsActiveSelf());
    }
    EXPECT_TRUE(IsCarUnlocked("ts_con_011"));
    // Given as it rolls in, and its crate collected with it, in one frame.
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    EXPECT_FALSE(CrateSystemManager::Instance().HasPendingReward(CrateType::VIP));
    // While it rolls in the buttons wait and the back key is swallowed.
    EXPECT_FALSE(popup->CarRewardPanel->IsActive());
    EXPECT_TRUE(popup->DeviceBackButtonPressed());
    EXPECT_TRUE(popup->CrateCarRewardGameObject->IsActive());
    ASSERT_TRUE(RunUntil([popup] { return popup->CarRewardPanel->IsActive(); }, 3));
    EXPECT_FALSE(popup->isAnimationWorking);
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    // The car's unlock report names the scene it was won in.
    const std::vector<services::LoggedEvent> unlocks = services::Analytics().Sent("unlock_item");
    ASSERT_FALSE(unlocks.empty());
    const auto& parameters = unlocks.back().parameters;
    const auto named = [&parameters](const std::string& name) {
        return std::ranges::any_of(parameters, [&name](const auto& pair) { return pair.name == name; });
    };
    EXPECT_TRUE(named("source_type"));
    EXPECT_TRUE(named("item_no"));
    // Kept for later: the crate stays collected once, and its panel shown afresh is reported as shown.
    const size_t shown = services::Analytics().Sent("display_crate_rewards").size();
    popup->DriveLaterButtonPressed();
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    EXPECT_EQ(vipCrateUnlockByCount.Get(), 0);
    const std::vector<services::LoggedEvent> crates = services::Analytics().Sent("display_crate_rewards");
    ASSERT_EQ(crates.size(), shown + 1);
    const auto said = [&crates](const std::string& name, const std::string& value) {
        return std::ranges::any_of(crates.back().parameters, [&](const auto& pair) {
            return pair.name == name && std::get<std::string>(pair.value) == value;
        });
    };
    EXPECT_TRUE(said("action", "shown"));
    EXPECT_TRUE(said("type", "VIP"));
    popup->DriveLaterButtonPressed();
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    // The store's clean-up takes the car away and hides the stage.
    popup->CloseAllCrateRewardPanel();
    EXPECT_FALSE(stage.Self().IsActiveSelf());
    EXPECT_FALSE(popup->CrateCarRewardGameObject->IsActive());
    RunFrames();
    EXPECT_EQ(stage.spwanPoint->ChildCount(), 0);
}

class CrateReportTest : public ServicesTest {
protected:
    /// A store's crate popup on a plain screen of its own.
    static CrateSystemUIHandler* LoadStorePopup() {
        CrateSystemUIHandler* popup = nullptr;
        LoadScene([&popup](Object& root) {
            const ui::Node screen = theme::Screen(root, "screen");
            popup = &BuildCratePopup(ui::Box(screen, "crates"), screen, CrateSource::Store);
        });
        return popup;
    }
};

TEST_F(CrateReportTest, AResultIsReportedAsClaimedDoubledOrCollected) {
    LaunchToEmptyScene();
    prefs::SetString("free_crate_reward_data", R"({"CrateRewardsCollection":[{"UseProbability":true,
        "RewardDataList":[{"Type":"COIN","RewardAmount":100,"RewardMultiplier":2,"RewardProbability":100}]}]})");
    CrateSystemManager::Instance().Init();
    CrateSystemUIHandler* popup = LoadStorePopup();
    const auto openToResult = [&popup] {
        freeCrateNoAdsWatched = 0;
        popup->OpenCrate(CrateType::FREE);
        ASSERT_TRUE(RunUntil([&popup] { return !popup->isAnimationWorking; }, 12));
        RunFrames();
    };
    const auto has = [](const std::string& sent, const std::string& part) {
        return sent.find(part) != std::string::npos;
    };
    RunFor(0.1f);
    openToResult();
    std::string unlock = LastSent("unlock_item");
    EXPECT_TRUE(has(unlock, "source_type=")) << unlock;
    EXPECT_TRUE(has(unlock, "item_name='free_gift'")) << unlock;
    EXPECT_TRUE(has(unlock, "action='claim'")) << unlock;

    // Doubled, by a video and an interstitial in its place: the undoubled amount, under the double-it names.
    crateFreeDoubleAdFill = std::vector<int>{1, 1};
    CrateSystemManager::OnClaimRewardEvent(2, popup);
    RunFrames();
    unlock = LastSent("unlock_item");
    EXPECT_TRUE(has(unlock, "type='double_rwd_freecrate'")) << unlock;
    EXPECT_TRUE(has(unlock, "type_old='freegift_rewards_video'")) << unlock;
    EXPECT_TRUE(has(unlock, "action='combine'")) << unlock;
    EXPECT_TRUE(has(unlock, "'100'") || has(unlock, "=100")) << unlock;
    RunFor(2.5f);

    openToResult();
    popup->UpdateReward();
    RunFrames();
    unlock = LastSent("unlock_item");
    EXPECT_TRUE(has(unlock, "item_name='FREE'")) << unlock;
    EXPECT_TRUE(has(unlock, "action='collect'")) << unlock;
}

// A doubled claim collects the crate with its credit: its panel is shown afresh at once, and again as the
// confirmation closes, while the crate is counted once.
TEST_F(CrateReportTest, ADoubledVipClaimShowsItsPanelAfreshAtOnceAndCountsTheCrateOnce) {
    LaunchToEmptyScene();
    prefs::SetString("vip_crate_reward_data", R"({"CrateRewardsCollection":[{"UseProbability":true,
        "RewardDataList":[{"Type":"KEYS","RewardAmount":4,"RewardProbability":100}]}]})");
    CrateSystemManager::Instance().Init();
    vipCrateUnlockByCount = 5;
    CrateSystemUIHandler* popup = LoadStorePopup();
    RunFor(0.1f);
    popup->OpenCrate(CrateType::VIP);
    ASSERT_TRUE(RunUntil([&popup] { return !popup->isAnimationWorking; }, 12));
    RunFrames();
    const size_t shown = CountSent("display_crate_rewards");
    CrateSystemManager::OnClaimRewardEvent(2, popup);
    RunFrames();
    EXPECT_EQ(CountSent("display_crate_rewards"), shown + 1);
    EXPECT_NE(LastSent("display_crate_rewards").find("type='VIP'"), std::string::npos);
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
    EXPECT_EQ(vipCrateUnlockByCount.Get(), 0);
    RunFor(2.5f);
    EXPECT_EQ(CountSent("display_crate_rewards"), shown + 3);  // Shown afresh, and the result's close.
    EXPECT_EQ(vipCrateOpenCount.Get(), 1);
}

}  // namespace

namespace {

class VipBarTest : public EngineTest {};

TEST_F(VipBarTest, TheBarFillsOnlyFromARecordedCountAndAfterAnUnloadShowsWhereItStands) {
    CrateSystemManager::Instance().Init();
    vipCrateUnlockByCount = 3;  // Never counted through a win: no count before it to fill from.
    VIPCrateProgressionUIHandler* bar = nullptr;
    LoadScene([&bar](Object& root) {
        const ui::Node screen = theme::Screen(root, "screen");
        bar = &BuildVipProgressBar(screen);
        bar->Self().SetActive(true);
    });
    RunFor(0.1f);
    EXPECT_EQ(bar->VIPProgessCount->text, "3/5");
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 0.6f);

    // A win counted: the bar shows the count before it, then fills.
    CrateSystemManager::Instance().VIPCrateUnlockByCountIncrease(1);
    bar->Init(true);
    RunFor(0.1f);
    EXPECT_EQ(bar->VIPProgessCount->text, "3/5");
    // Another scene went away: the bar shows where it stands at once.
    scenes::unloaded("Level");
    EXPECT_EQ(bar->VIPProgessCount->text, "4/5");
    RunFor(1);
    EXPECT_EQ(bar->VIPProgessCount->text, "4/5");
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 0.8f);

    // A count of its own moves the bar alone, within its ends.
    bar->ShowUnlockedSpritForFollowingCount(2);
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 0.4f);
    EXPECT_EQ(bar->VIPProgessCount->text, "4/5");
    bar->ShowUnlockedSpritForFollowingCount(9);
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 1.0f);

    // The last level needed: the count before it, and a fifth of a second later the full bar, which shines.
    CrateSystemManager::Instance().VIPCrateUnlockByCountIncrease(1);
    bar->Init(true);
    RunFor(0.1f);
    EXPECT_EQ(bar->VIPProgessCount->text, "4/5");
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 0.8f);
    EXPECT_FALSE(bar->claimAvailableAnimation->IsActiveSelf());
    RunFor(0.2f);
    EXPECT_EQ(bar->VIPProgessCount->text, "5/5");
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 1.0f);
    EXPECT_TRUE(bar->claimAvailableAnimation->IsActiveSelf());

    // A count past the levels needed (a target lowered since) is told as it stands on a full bar, which shines.
    vipCrateUnlockByCount = 7;
    bar->Init(false);
    EXPECT_EQ(bar->VIPProgessCount->text, "7/5");
    EXPECT_FLOAT_EQ(bar->ProgressSlider->fillAmount, 1.0f);
    EXPECT_TRUE(bar->claimAvailableAnimation->IsActiveSelf());
}

}  // namespace
