#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/free_gift_blip.h"
#include "game/rewards/wheel/random_image_change_of_gift.h"
#include "game/rewards/wheel/spin_wheel_layout.h"
#include "game/rewards/wheel/spin_wheel_popup.h"
#include "game/rewards/wheel/spin_wheel_reward_handler.h"
#include "game/rewards/wheel/spin_wheel_status_handler.h"
#include "game/rewards/wheel/spin_wheel_ui_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include "engine/audio/audio_source.h"
#include "engine/base/clocks.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/node.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/lib/ui/timer.h"
#include "game/core/score_manager.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/item_manager.h"
#include "game/rewards/register.h"
#include "game/theme/theme.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using VNL::Reward::ChooseReward;
using VNL::Reward::RewardData;
using VNL::SpinWheel::Sector;
using VNL::SpinWheel::SpinWheelController;

TEST(SpinWheelChooserTest, WalksTheWeightsFromTheSmallestAndIndexesTheGivenList) {
    const std::vector<RewardData> rewards = {{1000, 0, 1, 0.5f}, {1001, 0, 2, 0.2f}, {1002, 0, 3, 0.3f}};
    // Sorted: 0.2 (index 1), 0.3 (index 2), 0.5 (index 0).
    const std::pair<float, int> cases[] = {{0, 1}, {0.19f, 1}, {0.2f, 2}, {0.49f, 2}, {0.5f, 0}, {0.99f, 0}, {1, 1}};
    for (const auto& [draw, index] : cases) EXPECT_EQ(ChooseReward(rewards, draw), index) << draw;
    // Weights that no draw reaches fall to the smallest.
    EXPECT_EQ(ChooseReward({{1000, 0, 1, 0.3f}, {1000, 0, 1, 0.2f}}, 0.6f), 1);
    // Equal weights keep their order.
    EXPECT_EQ(ChooseReward({{1000, 0, 1, 0.5f}, {1000, 0, 1, 0.5f}}, 0.4f), 0);
    EXPECT_EQ(ChooseReward({}, 0.4f), 0);
    // A weight that is not a number never moves in the sort.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ChooseReward({{1000, 0, 1, 0.6f}, {1000, 0, 1, nan}, {1000, 0, 1, 0.4f}}, 0.5f), 0);
}

TEST(SpinWheelChooserTest, TheDrawReachesOne) {
    // The first draw of this seed is the top of the range: no weight of a list that sums to 1 reaches it, and the
    // smallest is chosen.
    constexpr uint64_t kSeedThatDrawsOne = 3747935;
    Rng() = Random(kSeedThatDrawsOne);
    VNL::Reward::RewardBrainWeighted brain;
    EXPECT_EQ(brain.ChooseReward({{1000, 0, 1, 1}, {1000, 0, 2, 0}}), 1);
    EXPECT_EQ(brain.ChooseReward({{1000, 0, 1, 1}, {1000, 0, 2, 0}}), 0) << "any other draw is below 1";
}

/// A chooser that takes the index it is told.
class FixedBrain : public VNL::Reward::IRewardBrain {
public:
    int index = 0;
    int ChooseReward(const std::vector<RewardData>&) override { return index; }
};

class SpinWheelTest : public EngineTest {
protected:
    static constexpr Color kNormal{0.2f, 0.4f, 0.8f, 1};
    SpinWheelController* wheel = nullptr;
    FixedBrain* brain = nullptr;
    std::vector<ui::Image*> images;

    /// The sectors that are lit.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i]->color != kNormal) lit.push_back(static_cast<int>(i));
        }
        return lit;
    }

    void SetUp() override {
        LoadScene([this](Object& root) {
            wheel = &root.AddChild("Wheel").Add<SpinWheelController>();
            wheel->spinWheel = root.AddChild("Turning");
            wheel->sectorParent = wheel->spinWheel->AddChild("Sectors");
            wheel->dividerParent = wheel->spinWheel->AddChild("Dividers");
            // Something that is no sector among them counts for none.
            wheel->sectorParent->AddChild("Rim");
            wheel->sectorPrefab = [this](Object& sector) {
                images.push_back(&sector.Add<ui::Image>());
                images.back()->color = kNormal;
                Sector& made = sector.Add<Sector>();
                made.normalColor = kNormal;
                made.icon = sector.AddChild("Icon").Add<ui::Image>();
                made.count = sector.AddChild("Count").Add<ui::Text>();
            };
            wheel->dividerPrefab = [](Object&) {};
            wheel->spinButton = root.AddChild("Spin").Add<ui::Button>();
            wheel->itemConfig = std::make_shared<VNL::Item::Data::ItemConfigSO>(
                std::vector<VNL::Item::Data::ItemData>{{1000, {"one", "two"}}, {1002, {"key"}}});
            std::vector<RewardData> rewards;
            for (int i = 0; i < 8; ++i) rewards.push_back({i == 5 ? 1002 : 1000, i % 2, 100 * (i + 1), 0.125f});
            wheel->CreateWheelWithData(rewards);
            auto fixed = std::make_unique<FixedBrain>();
            brain = fixed.get();
            wheel->Init(std::move(fixed));
        });
    }
};

TEST_F(SpinWheelTest, TheSectorsAreBuiltFromTheRewardsWithTheirIconsAndCounts) {
    ASSERT_EQ(images.size(), 8u);
    EXPECT_EQ(wheel->dividerParent->Children().size(), 8u);
    // Sector b stands b sectors on, turned back by half its arc; the divider halfway between two.
    const std::vector<Object*>& sectors = wheel->sectorParent->Children();
    ASSERT_EQ(sectors.size(), 9u);
    const auto turn = [](const Object& object) { return std::fmod(object.LocalEuler().z + 720.0f, 360.0f); };
    EXPECT_NEAR(turn(*sectors[3]), 360.0f - 45 * 2 + 22.5f, 0.01f);
    EXPECT_NEAR(turn(*wheel->dividerParent->Children()[2]), -22.5f + 90.0f, 0.01f);
    EXPECT_NEAR(images[0]->fillAmount, 45 * 0.00277f, 1e-5f);
    const std::pair<int, std::string> shown[] = {{0, "one"}, {1, "two"}, {4, "one"}, {5, ""}};
    for (const auto& [index, icon] : shown) {
        const Sector& sector = *sectors[index + 1]->Get<Sector>();
        EXPECT_EQ(sector.icon->sprite, icon) << index;
        EXPECT_EQ(sector.count->text, std::to_string(100 * (index + 1))) << index;
    }
    // The key of position 1 is not in the item data: no picture rather than another item's.
    brain->index = 5;
    wheel->Unlock();
    wheel->Spin();
    EXPECT_EQ(wheel->GetRewardIcon(), "");
}

TEST_F(SpinWheelTest, EveryTurnStopsOnTheSectorItPays) {
    EXPECT_EQ(wheel->sectorAngle, 45);
    EXPECT_EQ(wheel->FeatureName(), "SpinWheel");
    wheel->isClockwise = false;
    EXPECT_EQ(wheel->GetDegreesToSpin(3), 1215);
    EXPECT_EQ(wheel->GetDegreesToSpin(4), 900);
    wheel->isClockwise = true;
    EXPECT_EQ(wheel->GetDegreesToSpin(0), 1080);

    std::vector<int> paid;
    wheel->OnRewardSelectedEvent.Add(
        Forever(), [&paid](const std::string&, const RewardData& reward) { paid.push_back(reward.count); });
    VNL::Reward::IRewardFeature& feature = *wheel;
    for (const bool clockwise : {true, false}) {
        wheel->isClockwise = clockwise;
        for (int index = 0; index < 8; ++index) {
            brain->index = index;
            feature.Unlock();
            EXPECT_TRUE(Lit().empty());  // Unlocking puts the last prize's light out.
            feature.Collect();
            EXPECT_FALSE(wheel->spinEnabled);  // A turn locks the wheel.
            feature.Collect();                 // ...so a second tap spins nothing.
            ASSERT_TRUE(RunUntil([this] { return !wheel->IsTurning(); }, 30));
            EXPECT_EQ(wheel->SectorUnderPointer(), index) << clockwise << " " << index;
            EXPECT_EQ(Lit(), std::vector<int>{index});
            ASSERT_FALSE(paid.empty());
            EXPECT_EQ(paid.back(), 100 * (index + 1));
            EXPECT_EQ(wheel->GetRewardCount(), 100 * (index + 1));
            EXPECT_EQ(wheel->GetReardItemId(), index == 5 ? 1002 : 1000);
        }
    }
    EXPECT_EQ(paid.size(), 16u);
    // A chooser that answers outside the list pays the nearest sector.
    brain->index = 12;
    feature.Unlock();
    feature.Collect();
    ASSERT_TRUE(RunUntil([this] { return !wheel->IsTurning(); }, 30));
    EXPECT_EQ(paid.back(), 800);
}

TEST_F(SpinWheelTest, TheSpinButtonSpinsOnlyWhileTheWheelIsUnlocked) {
    ui::Button& button = *wheel->spinButton;
    button.Click();
    EXPECT_FALSE(wheel->IsTurning()) << "a wheel made locked";
    // Unlocking twice puts the spin on the button once: one lock takes it off again.
    wheel->Unlock();
    wheel->Unlock();
    wheel->Lock();
    wheel->Lock();
    button.Click();
    EXPECT_FALSE(wheel->IsTurning());
    wheel->Unlock();
    button.Click();
    EXPECT_TRUE(wheel->IsTurning());
    EXPECT_FALSE(wheel->spinEnabled);
    ASSERT_TRUE(RunUntil([this] { return !wheel->IsTurning(); }, 30));
    button.Click();
    EXPECT_FALSE(wheel->IsTurning()) << "the turn took the spin off the button";
}

// The wheel sounds from a source of its own, and a reset stands the turning part upright in the world even when the
// frame it hangs in is turned.
TEST_F(SpinWheelTest, TheWheelSoundsFromItsOwnSourceAndAResetStandsItUpright) {
    AudioSource* own = wheel->Self().Get<AudioSource>();
    ASSERT_NE(own, nullptr) << "added when the object had none";
    EXPECT_EQ(wheel->audioSource.Get(), own);
    Object& frame = wheel->Self().AddChild("Frame");
    frame.SetLocalEuler({0, 0, 30});
    wheel->spinWheel->SetParent(&frame, false);
    wheel->Unlock();
    wheel->Collect();
    EXPECT_TRUE(own->IsPlaying()) << "the spin's sound";
    ASSERT_TRUE(RunUntil([this] { return !wheel->IsTurning(); }, 30));
    wheel->Unlock();
    const Vec3 upright = wheel->spinWheel->EulerAngles();
    EXPECT_NEAR(std::fmod(upright.z + 360.0f, 360.0f), 0, 0.01f);
}

TEST(SpinWheelSpeedTest, TheSpeedCurveSlowsButNeverStops) {
    float last = SpinWheelController::SpeedCurve(0);
    EXPECT_GT(last, 1);
    for (float t = 0; t <= 1.01f; t += 0.05f) {
        const float f = SpinWheelController::SpeedCurve(t);
        EXPECT_LE(f, last);
        EXPECT_GT(f, 0.1f);
        last = f;
    }
}

class SpinWheelStatusTest : public EngineTest {
protected:
    void SetUp() override {
        // The wallet pays the keys, as the app's start registers it.
        ItemManager::Instance().AddManager(std::make_shared<ScoreManager>(), 1000, 1002);
        SpinWheelStatus::Init();
    }
};

TEST_F(SpinWheelStatusTest, APaidUnlockFreesTheWheelAlsoBeforeTheFirstSpin) {
    SpinWheelStatus::SetUnlockTimeWithOffset(0);
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    const int price = SpinWheelStatus::KeyPrice();
    ScoreManager::UpdateKeysBalance(price - ScoreManager::GetKeysBalance(), ConsumableChangeType::None);
    int unlocked = 0;
    SpinWheelStatus::unlocked.Add(Forever(), [&unlocked] { ++unlocked; });
    EXPECT_TRUE(SpinWheelStatus::UnlockWithKeys());
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 0);
    EXPECT_TRUE(SpinWheelStatus::CanUnlockSpinWheel());
    EXPECT_EQ(unlocked, 1);
    // Too few keys change nothing.
    SpinWheelStatus::RewardSelected();
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    EXPECT_FALSE(SpinWheelStatus::UnlockWithKeys());
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    SpinWheelStatus::unlocked.Remove(Forever());
}

TEST_F(SpinWheelStatusTest, VideosCutTheWaitUntilTheWheelIsFree) {
    SpinWheelStatus::RewardSelected();  // From now on the long wait applies.
    const int64_t wait = SpinWheelStatus::Timer();
    ASSERT_GT(wait, 0);
    const int cuts = static_cast<int>((wait + SpinWheelStatus::SkipSeconds() - 1) / SpinWheelStatus::SkipSeconds());
    for (int i = 1; i < cuts; ++i) {
        SpinWheelStatus::ApplyVideoCut();
        EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel()) << i;
    }
    SpinWheelStatus::ApplyVideoCut();
    EXPECT_TRUE(SpinWheelStatus::CanUnlockSpinWheel());
    // The spin that follows brings the full wait back.
    SpinWheelStatus::RewardSelected();
    EXPECT_EQ(SpinWheelStatus::Timer(), wait);
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
}

TEST_F(SpinWheelStatusTest, OfflineAClockMovedByHandMovesNoWait) {
    ASSERT_FALSE(ServerTimeManager::isInitialized);  // The time service has not answered.
    SpinWheelStatus::RewardSelected();
    const int64_t wait = SpinWheelStatus::Timer();
    clocks::Skip(static_cast<double>(wait) + 60);  // The device's clock is set on by hand.
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    EXPECT_GT(SpinWheelStatus::Remaining(), wait - 5);
    // The time the game runs still counts.
    RunFor(3);
    EXPECT_LE(SpinWheelStatus::Remaining(), wait - 2);
}

// A wait stored under a clock years ahead, as a device set forward and back again leaves it, frees the wheel rather
// than holding it for years; one ahead by a time zone or two keeps its wait.
TEST_F(SpinWheelStatusTest, AStampYearsAheadFreesTheWheelAndOneAZoneAheadWaits) {
    SpinWheelStatus::RewardSelected();
    const int64_t wait = SpinWheelStatus::Timer();
    const int64_t now = SpinWheelStatus::Now();
    const std::pair<int64_t, bool> cases[] = {
        {now + 1100LL * 86'400, true}, {now + wait + 27 * 3600, true}, {now + 9 * 3600, false}, {now, false}};
    for (const auto& [stamp, free] : cases) {
        prefs::SetString("SpinWheel_last_unlock", std::to_string(stamp));
        EXPECT_EQ(SpinWheelStatus::CanUnlockSpinWheel(), free) << stamp - now;
        EXPECT_EQ(SpinWheelStatus::Remaining() == 0, free) << stamp - now;
        if (!free) {
            EXPECT_LE(SpinWheelStatus::Remaining(), wait + 9 * 3600);
        }
    }
}

TEST(SpinWheelStampTest, RoundsToTheNearestSecondAndHalvesToEven) {
    const DateTime epoch = DateTime::FromDate(1970, 1, 1);
    const auto at = [&](int64_t seconds, int64_t ticks) {
        return DateTime{epoch.ticks + seconds * 10'000'000 + ticks};
    };
    const std::pair<DateTime, int64_t> cases[] = {
        {at(10, 0), 10},         {at(10, 4'999'999), 10}, {at(10, 5'000'000), 10}, {at(11, 5'000'000), 12},
        {at(10, 5'000'001), 11}, {at(-1, 5'000'000), 0},  {at(-2, 5'000'000), -2},
    };
    for (const auto& [time, stamp] : cases) EXPECT_EQ(SpinWheelStatus::StampSeconds(time), stamp) << time.ticks;
}

TEST_F(SpinWheelStatusTest, TheWheelFreedByTimeIsMarkedAndToldAtEveryLookUntilTheNextSpin) {
    SpinWheelStatus::RewardSelected();
    int unlocked = 0;
    SpinWheelStatus::unlocked.Add(Forever(), [&unlocked] { ++unlocked; });
    EXPECT_FALSE(SpinWheelStatus::UpdateFreed());
    EXPECT_FALSE(SpinWheelStatus::IsSpinWheelUnlocked());
    RunFor(static_cast<float>(SpinWheelStatus::Timer()) + 1);
    EXPECT_TRUE(SpinWheelStatus::UpdateFreed());
    EXPECT_TRUE(SpinWheelStatus::UpdateFreed());
    EXPECT_TRUE(SpinWheelStatus::IsSpinWheelUnlocked());
    // Each look that finds the wheel free says so, so that whatever shows the wheel shows it free.
    EXPECT_EQ(unlocked, 2);
    SpinWheelStatus::RewardSelected();
    EXPECT_FALSE(SpinWheelStatus::IsSpinWheelUnlocked());
    SpinWheelStatus::unlocked.Remove(Forever());
}

TEST_F(SpinWheelStatusTest, AVideoCutHandsBackTheAdsThatPaidForItOnce) {
    SpinWheelStatus::RewardSelected();
    SpinWheelStatus::CountVideoCutAd(true);
    SpinWheelStatus::CountVideoCutAd(false);
    EXPECT_EQ(SpinWheelStatus::ApplyVideoCut(), std::make_pair(1, 1));
    EXPECT_FALSE(prefs::Has("spinwheel_unlock_Adfill"));
    SpinWheelStatus::CountVideoCutAd(false);
    EXPECT_EQ(SpinWheelStatus::ApplyVideoCut(), std::make_pair(0, 1));
}

class SpinWheelZoneTest : public EngineTest {};

TEST_F(SpinWheelZoneTest, TheFirstStartsStampIsTheLocalSecondTheWheelCountsFrom) {
    // A device five and a half hours east of UTC: a stamp in UTC seconds would read as a wait run out long ago.
    clocks::UseVirtualClock(DateTime::FromDate(2030, 1, 1, 12), 5 * 3600 + 1800);
    SpinWheelStatus::Init();
    const DateTime local = DateTime::FromDate(2030, 1, 1, 17, 30);
    EXPECT_EQ(SpinWheelStatus::StampFirstStart(), local);
    EXPECT_EQ(prefs::GetString("SpinWheel_last_unlock"), std::to_string(local.EpochMilliseconds() / 1000));
    const int64_t wait = SpinWheelStatus::Timer();
    ASSERT_GT(wait, 2);
    EXPECT_EQ(SpinWheelStatus::Remaining(), wait);
    RunFor(static_cast<float>(wait) - 2);
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    RunFor(3);
    EXPECT_TRUE(SpinWheelStatus::CanUnlockSpinWheel());
    // A stamp kept by an earlier run is read as it always was: local seconds.
    prefs::SetString("SpinWheel_last_unlock", std::to_string(SpinWheelStatus::Now() - 100));
    EXPECT_EQ(SpinWheelStatus::Remaining(), wait - 100);
}

class SpinWheelTableTest : public EngineTest {};

TEST_F(SpinWheelTableTest, TheFirstStartOfAnInstallTakesTheTablesSkipTime) {
    prefs::SetString("spin_wheel_unlock", R"({"data":[{"key":"time","count":7200},{"key":"ftue_time","count":600},)"
                                          R"({"key":"skip_time","count":1800},{"key":"key","count":5}]})");
    SpinWheelStatus::Init();
    EXPECT_EQ(SpinWheelStatus::SkipSeconds(), 1800);
    EXPECT_EQ(SpinWheelStatus::Timer(), 600);
}

TEST_F(SpinWheelTableTest, ATableLackingItsKeysOrPricedAtNothingKeepsTheWheelLocked) {
    // Each counted its missing keys as 0 and freed the wheel for no keys and no wait, again and again. Neither the
    // server's text nor one an older build stored is taken.
    RegisterRewards();
    const char* refused[] = {
        R"({"data":[]})",
        R"({"data":[{"name":"time","value":0},{"name":"ftue_time","value":0},{"name":"skip_time","value":0},)"
        R"({"name":"key","value":0}]})",
        R"({"data":[{"key":"time","count":14400},{"key":"ftue_time","count":300},{"key":"skip_time","count":3600}]})",
        R"({"data":[{"key":"time","count":0},{"key":"ftue_time","count":0},{"key":"skip_time","count":0},)"
        R"({"key":"key","count":0}]})",
        R"({"rows":[]})",
    };
    for (const char* table : refused) {
        SCOPED_TRACE(table);
        VNLGameConstants::SetSpinWheelUnlockData(table);
        EXPECT_FALSE(prefs::Has("spin_wheel_unlock")) << "an unusable table was stored";
        prefs::SetString("spin_wheel_unlock", table);
        SpinWheelStatus::Init();
        SpinWheelStatus::StampFirstStart();
        EXPECT_EQ(SpinWheelStatus::KeyPrice(), 2);
        EXPECT_EQ(SpinWheelStatus::Timer(), 300);
        EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel()) << "the wheel was freed";
        prefs::Delete("spin_wheel_unlock");
    }
    const std::string sound = R"({"data":[{"key":"time","count":7200},{"key":"ftue_time","count":0},)"
                              R"({"key":"skip_time","count":0},{"key":"key","count":5}]})";
    VNLGameConstants::SetSpinWheelUnlockData(sound);
    EXPECT_EQ(prefs::GetString("spin_wheel_unlock"), sound);
    EXPECT_EQ(SpinWheelStatus::KeyPrice(), 5);
}

class SpinWheelPopupTest : public GameTest {
protected:
    SpinWheelUIHandler* entry = nullptr;
    Ref<SpinWheelPopup> popup;

    /// The unlock table the first start of this install reads; empty for the authored one.
    virtual std::string Table() const { return ""; }

    void SetUp() override {
        Prepare();
        if (!Table().empty()) prefs::SetString("spin_wheel_unlock", Table());
        ItemManager::Instance().AddManager(std::make_shared<ScoreManager>(), 1000, 1002);
        LoadScene([this](Object& root) {
            root.AddChild("PopupManager").Add<PopupManager>();
            const ui::Node screen = theme::Screen(root, "screen");
            screen->Add<PopupCanvas>("Test");
            entry = &BuildSpinWheel(ui::Box(screen, "entry"));
        });
        RunFrames();
    }

    /// Opens the popup through the entry, as its button does.
    void Open() {
        entry->Spin();
        RunFrames(2);
        popup = entry->popup;
        ASSERT_TRUE(popup);
        ASSERT_EQ(PopupManager::Instance->GetCurrentPopup(), popup.Get());
        ASSERT_EQ(popup->Self().Parent(), &PopupManager::Instance->GetPopupCanvas()->Self());
    }

    /// Opens the free wheel on a prize of `itemId` and spins it to a stop.
    void SpinTo(int itemId) {
        Open();
        for (RewardData& reward : popup->wheelController->rewardCollection.rewards)
            reward = {itemId, 0, 7, reward.probability};
        ASSERT_TRUE(popup->wheelController->spinEnabled);
        popup->wheelController->spinButton->Click();
        ASSERT_TRUE(RunUntil([this] { return popup->rewardHandler->rewardPanel->IsActive(); }, 30));
    }
};

TEST_F(SpinWheelPopupTest, AClaimedPrizeClosesThePopupOnceAndAnUnknownItemWaitsForTheHand) {
    SpinTo(1000);
    // The wheel's unlock table and the stored value of its last unlock, as its timer keeps them.
    const auto* unlocker = popup->wheelController->Self().Get<VNL::Reward::RewardUnlocker>();
    ASSERT_TRUE(unlocker);
    EXPECT_EQ(unlocker->RewardFeature(), popup->wheelController.Get());
    EXPECT_EQ(unlocker->LastUnlockKey(), SpinWheelStatusHandler::unlockKey);
    EXPECT_EQ(unlocker->RewardUnlockConfig().CountForKey("key"), SpinWheelStatus::KeyPrice());
    const int coins = ScoreManager::GetCoinBalance();
    popup->ClaimReward();
    popup->ClaimReward();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 7);
    // A popup that waits behind the wheel is shown once the wheel's popup has gone.
    auto waiting = std::make_shared<PopupTemplate>(PopupTemplate{"waiting", [](Object& root) { root.Add<Popup>(); }});
    PopupManager::Instance->AddPopup(waiting);
    Ref<SpinWheelPopup> closed = popup;
    ASSERT_TRUE(RunUntil([&closed] { return !closed; }, 3.5f));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 7);
    RunFrames(2);
    ASSERT_NE(PopupManager::Instance->GetCurrentPopup(), nullptr);
    EXPECT_EQ(PopupManager::Instance->GetCurrentPopup()->Self().name, "waiting");
    PopupManager::Instance->GetCurrentPopup()->Close();
    RunFrames();

    SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
    SpinTo(1500);
    popup->ClaimReward();
    RunFor(4);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsOpen());
    // Closing twice is harmless: it goes once.
    int closes = 0;
    popup->popupClosed.Add(Forever(), [&closes] { ++closes; });
    popup->Close();
    popup->Close();
    RunFrames();
    EXPECT_FALSE(popup);
    EXPECT_EQ(closes, 1);
}

TEST_F(SpinWheelPopupTest, AWaitFoundFreeOrRunOutTellsTheWheelIsFreeEachTime) {
    SpinWheelStatusHandler& wait = *entry->statusHandler;
    int unlocked = 0;
    SpinWheelStatus::unlocked.Add(Forever(), [&unlocked] { ++unlocked; });
    SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
    wait.UpdateUI();
    wait.UpdateUI();
    EXPECT_EQ(unlocked, 2);
    EXPECT_FALSE(wait.statusPanel->IsActiveSelf());
    // The countdown running out tells it too.
    wait.OnTimerFired();
    EXPECT_EQ(unlocked, 3);
    SpinWheelStatus::unlocked.Remove(Forever());
}

TEST_F(SpinWheelPopupTest, TheTimedCloseCountsGameTime) {
    SpinTo(1500);
    popup->ClaimReward();
    clocks::SetTimeScale(0);
    popup->CloseDelay();
    RunFor(4);
    EXPECT_TRUE(popup);
    clocks::SetTimeScale(1);
    Ref<SpinWheelPopup> closed = popup;
    EXPECT_TRUE(RunUntil([&closed] { return !closed; }, 3.5f));
}

TEST_F(SpinWheelPopupTest, ADoubledPrizePaysTwiceOnceAndReplacesTheClaim) {
    SpinTo(1002);
    SpinWheelRewardHandler& prize = *popup->rewardHandler;
    EXPECT_EQ(prize.multiplierRewardCount->text, "14");
    EXPECT_EQ(prize.multiplierRewardIcon->sprite, theme::IconSprite("key"));
    const int keys = ScoreManager::GetKeysBalance();
    prize.ApplyMultiplier();
    prize.ApplyMultiplier();  // A second payout of the video credits nothing more.
    popup->ClaimReward();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + 14);
    EXPECT_EQ(prize.rewardCount->text, "14");
    EXPECT_FALSE(prize.ClaimedButton->IsActiveSelf());
    // The next popup offers its prize at its own count again.
    Ref<SpinWheelPopup> closed = popup;
    ASSERT_TRUE(RunUntil([&closed] { return !closed; }, 3.5f));
    SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
    SpinTo(1002);
    EXPECT_EQ(popup->rewardHandler->currentMultiplier, 1);
    EXPECT_EQ(popup->rewardHandler->rewardCount->text, "7");
    EXPECT_TRUE(popup->rewardHandler->ClaimedButton->IsActiveSelf());
}

TEST_F(SpinWheelPopupTest, AClaimOrADoubleLeavesTheClaimedPanelHiddenAndTheButtonsNoLongerAnswering) {
    struct Case {
        bool doubled;
        bool claimShown, doubleShown;  ///< What stays on show, not answering.
        int credited;
    };
    const Case cases[] = {{false, true, false, 7}, {true, false, true, 14}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.doubled);
        SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
        SpinTo(1002);
        SpinWheelRewardHandler& prize = *popup->rewardHandler;
        EXPECT_FALSE(prize.rewardClaimedPanel->IsActiveSelf());
        const int keys = ScoreManager::GetKeysBalance();
        if (one.doubled) {
            prize.ApplyMultiplier();
        } else {
            popup->ClaimReward();
        }
        EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + one.credited);
        EXPECT_FALSE(prize.rewardClaimedPanel->IsActiveSelf());
        EXPECT_EQ(prize.ClaimedButton->IsActiveSelf(), one.claimShown);
        EXPECT_EQ(prize.multiplierButton->IsActiveSelf(), one.doubleShown);
        EXPECT_FALSE(prize.ClaimedButton->Require<ui::Control>().interactable);
        EXPECT_FALSE(prize.multiplierButton->Require<ui::Control>().interactable);
        Ref<SpinWheelPopup> closed = popup;
        ASSERT_TRUE(RunUntil([&closed] { return !closed; }, 3.5f));
    }
}

TEST_F(SpinWheelPopupTest, EachPrizeFliesToItsOwnCounterOnThePopupWhichShowsTheNewBalance) {
    const std::pair<int, const char*> cases[] = {{1000, "coin"}, {1002, "key"}, {1001, "blueprint"}};
    for (const auto& [item, icon] : cases) {
        SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
        SpinTo(item);
        const SpinWheelRewardHandler& prize = *popup->rewardHandler;
        const Ref<Object> counter = item == 1000   ? prize.coinItemTransform
                                    : item == 1002 ? prize.keyItemTransform
                                                   : prize.bpItemTransform;
        ASSERT_TRUE(counter && counter->IsActive()) << item;
        ASSERT_EQ(counter->GetInParents<SpinWheelPopup>(), popup.Get()) << item;
        popup->ClaimReward();
        EXPECT_EQ(popup->flyLayer->Get<ItemCollector>()->itemPrefab, icon);
        // The icons land and the counter shows the wallet before the popup goes; a popup closed by the 3-second
        // close before they land would leave the old balance on show.
        std::string shown;
        popup->popupClosed.Add(Forever(), [&shown, counter] { shown = counter->GetInChildren<ui::Text>(true)->text; });
        const Ref<SpinWheelPopup> open = popup;
        ASSERT_TRUE(RunUntil([&open] { return !open; }, 3.5f)) << item;
        EXPECT_EQ(shown, Format("{0:N0}", ItemManager::Instance().GetItemCount(item))) << item;
    }
}

TEST_F(SpinWheelPopupTest, ThePopupActsThroughTheEntrysWaitAndKeysPaidInItSpinThere) {
    SpinWheelStatus::RewardSelected();
    Open();
    SpinWheelStatusHandler& wait = *entry->statusHandler;
    EXPECT_EQ(popup->statusHandler.Get(), &wait);
    ASSERT_TRUE(popup->statusView && popup->statusView.Get() != &wait);
    EXPECT_EQ(wait.spinAgainButtonName, "in_popup");
    EXPECT_FALSE(popup->wheelController->spinEnabled);
    EXPECT_TRUE(popup->statusView->statusPanel->IsActive());
    // The hint to tap the wheel shows whether or not the wheel is free yet.
    EXPECT_TRUE(popup->tapPointer->IsActiveSelf());
    ScoreManager::SetKeysBalance(SpinWheelStatus::KeyPrice());
    popup->UnlockWithKeys();
    RunFrames(2);
    // Paid in the popup, the wheel spins in it: the entry opens no second popup over it.
    EXPECT_EQ(entry->popup, popup);
    EXPECT_EQ(PopupManager::Instance->GetCurrentPopup(), popup.Get());
    EXPECT_TRUE(popup->wheelController->IsTurning());
    EXPECT_FALSE(popup->statusView->statusPanel->IsActiveSelf());
    ASSERT_TRUE(RunUntil([this] { return popup->rewardHandler->rewardPanel->IsActive(); }, 30));
    // The spin's end starts the next wait on the entry's handler and on the popup's face of it.
    EXPECT_FALSE(wait.IsPurchaseUnlock);
    EXPECT_FALSE(SpinWheelStatus::CanUnlockSpinWheel());
    EXPECT_TRUE(wait.timerUpdated);
    EXPECT_TRUE(popup->statusView->timerUpdated);
    EXPECT_TRUE(popup->statusView->statusPanel->IsActiveSelf());
    popup->Close();
    RunFrames();
    EXPECT_EQ(wait.spinAgainButtonName, "on_screen");
}

TEST_F(SpinWheelPopupTest, ThePrizeStandsBesideTheWheelSoThatTheLitSectorShowsAndTheWheelComesBackForTheNextSpin) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        platform::SetScreenSize(size);
        SpinWheelStatus::SetUnlockTimeWithOffset(SpinWheelStatus::Timer() + 1);
        SpinTo(1500);  // No counter to fly to: the popup stays until it is closed.
        RunFor(0.5f);
        const ui::Rect wheel = popup->wheelController->Self().Require<ui::Frame>().ScreenRect();
        const ui::Rect prize = popup->rewardHandler->rewardPanel->Require<ui::Frame>().ScreenRect();
        EXPECT_TRUE(wheel.Overlap(prize).IsEmpty()) << "the prize covers the wheel at " << size.x;
        const ui::Rect screen{{0, 0}, size};
        for (const ui::Rect& rect : {wheel, prize}) {
            EXPECT_EQ(screen.Overlap(rect).Size(), rect.Size()) << "off the screen at " << size.x;
        }
        EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        // Claimed, and freed again while the popup is open: the wheel stands in the middle for the next spin.
        popup->ClaimReward();
        ScoreManager::SetKeysBalance(SpinWheelStatus::KeyPrice());
        ASSERT_TRUE(SpinWheelStatus::UnlockWithKeys());
        RunFor(0.5f);
        EXPECT_TRUE(popup->wheelController->spinEnabled);
        EXPECT_FALSE(popup->rewardHandler->rewardPanel->IsActive());
        EXPECT_NEAR(popup->wheelController->Self().Require<ui::Frame>().ScreenRect().Centre().x, size.x / 2, 1)
            << size.x;
        popup->Close();
        RunFrames();
    }
}

TEST_F(SpinWheelPopupTest, KeysPaidWhileAPrizeIsOnShowTakeTheWaitAwayAndLeaveThePrizeToClaim) {
    SpinTo(1500);
    SpinWheelStatusHandler& view = *popup->statusView;
    ASSERT_TRUE(view.statusPanel->IsActiveSelf());
    ScoreManager::SetKeysBalance(SpinWheelStatus::KeyPrice());
    popup->UnlockWithKeys();
    RunFrames();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 0);
    EXPECT_TRUE(SpinWheelStatus::CanUnlockSpinWheel());
    // The key button is gone at once: a second tap cannot take the keys again.
    EXPECT_FALSE(view.statusPanel->IsActiveSelf());
    EXPECT_TRUE(popup->rewardHandler->rewardPanel->IsActive());
    EXPECT_FALSE(popup->IsPaid());
    EXPECT_FALSE(popup->wheelController->IsTurning());
}

/// A table whose video cuts half an hour.
class SpinWheelHalfHourCutTest : public SpinWheelPopupTest {
protected:
    std::string Table() const override {
        return R"({"data":[{"key":"time","count":14400},{"key":"ftue_time","count":300},)"
               R"({"key":"skip_time","count":1800},{"key":"key","count":2}]})";
    }
};

TEST_F(SpinWheelHalfHourCutTest, ACutOfLessThanAnHourIsNamedInMinutes) {
    SpinWheelStatusHandler& status = *entry->statusHandler;
    ASSERT_EQ(SpinWheelStatus::SkipSeconds(), 1800);
    SpinWheelStatus::RewardSelected();
    status.UpdateUI();
    RunFrames();
    ASSERT_TRUE(status.timerText->Self().IsActiveSelf());
    EXPECT_EQ(status.timerText->text, "-30 MIN");
    // Whole hours and what is not are named each in their unit.
    EXPECT_EQ(status.CutWords(7200), "-2 HOUR");
    EXPECT_EQ(status.CutWords(5400), "-90 MIN");
}

TEST_F(SpinWheelPopupTest, APrizeLeftUnclaimedIsCreditedOnceAsThePopupGoes) {
    SpinTo(1000);
    const int coins = ScoreManager::GetCoinBalance();
    popup->Close();
    popup->ClaimReward();
    RunFrames();
    EXPECT_FALSE(popup);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 7);
}

TEST_F(SpinWheelPopupTest, TheWaitNamesWhatAVideoCutsInHoursOrInMinutesOnceLessIsLeft) {
    SpinWheelStatusHandler& status = *entry->statusHandler;
    SpinWheelStatus::RewardSelected();
    const int64_t wait = SpinWheelStatus::Timer();
    ASSERT_EQ(SpinWheelStatus::SkipSeconds(), 3600);
    struct Case {
        int64_t left;
        bool minutes;
        const char* text;
    };
    // Away from a whole minute, so that the world clock's part of a second moves no minute.
    const Case cases[] = {{2430, true, "40:"}, {7200, false, "1"}, {3630, false, "1"}, {3570, true, "59:"}};
    for (const Case& c : cases) {
        SpinWheelStatus::SetUnlockTimeWithOffset(wait - c.left);
        status.UpdateUI();
        RunFrames();
        EXPECT_TRUE(status.timerUpdated) << c.left;
        EXPECT_TRUE(status.statusPanel->IsActiveSelf()) << c.left;
        EXPECT_EQ(status.timerTextMins->Self().IsActiveSelf(), c.minutes) << c.left;
        EXPECT_EQ(status.timerText->Self().IsActiveSelf(), !c.minutes) << c.left;
        const ui::Text& shown = c.minutes ? *status.timerTextMins : *status.timerText;
        EXPECT_NE(shown.text.find(c.text), std::string::npos) << c.left << ": " << shown.text;
        // The label and the countdown agree to the second.
        if (c.minutes) {
            EXPECT_EQ("00:" + shown.text, status.timer->time->text) << c.left;
        }
    }
    // The countdown running out frees the wheel: the panel goes and the entry offers the spin.
    RunFor(3600);
    EXPECT_FALSE(status.statusPanel->IsActiveSelf());
    EXPECT_TRUE(entry->spinEntryButton->IsActiveSelf());
}

TEST_F(SpinWheelPopupTest, KeysPaidOnTheScreenOpenThePopupOnceUntilTheNextSpinEnds) {
    SpinWheelStatus::RewardSelected();
    SpinWheelStatusHandler& status = *entry->statusHandler;
    ScoreManager::SetKeysBalance(SpinWheelStatus::KeyPrice() * 2);
    status.Unlock(SpinWheelStatusHandler::priceItemKey);
    RunFrames(2);
    ASSERT_TRUE(entry->popup);
    const Ref<SpinWheelPopup> first = entry->popup;
    EXPECT_TRUE(status.IsPurchaseUnlock);
    EXPECT_FALSE(status.statusPanel->IsActiveSelf());
    // Paid again before a spin: the keys go, but the popup is not opened a second time.
    status.Unlock(SpinWheelStatusHandler::priceItemKey);
    RunFrames(2);
    EXPECT_EQ(entry->popup, first);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 0);
    // Too few keys change nothing.
    status.Unlock(SpinWheelStatusHandler::priceItemKey);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 0);
    // A spin ends: the wait comes back and the next key unlock opens the popup again.
    SpinWheelStatus::RewardSelected();
    EXPECT_FALSE(entry->isPopupTriggeredForPurchase);
    EXPECT_FALSE(status.IsPurchaseUnlock);
    EXPECT_TRUE(status.statusPanel->IsActiveSelf());
}

}  // namespace

namespace {

class GiftDecorationTest : public EngineTest {};

TEST_F(GiftDecorationTest, EachStartShowsOneOfTheGiftsAndAllOfThemTurnUp) {
    const std::vector<std::string> gifts = {"ui/gifts/gift_1", "ui/gifts/gift_2", "ui/gifts/gift_3"};
    std::vector<ui::Image*> images;
    LoadScene([&](Object& root) {
        for (int i = 0; i < 60; ++i) {
            Object& holder = root.AddChild("gift");
            images.push_back(&holder.Add<ui::Image>());
            holder.Add<RandomImageChangeOfGift>().giftImages = gifts;
        }
        // No pictures: the image is left as it was.
        Object& bare = root.AddChild("bare");
        images.push_back(&bare.Add<ui::Image>());
        images.back()->sprite = "ui/icons/gift";
        bare.Add<RandomImageChangeOfGift>();
    });
    RunFrames();
    std::set<std::string> shown;
    for (size_t i = 0; i + 1 < images.size(); ++i) {
        EXPECT_NE(std::find(gifts.begin(), gifts.end(), images[i]->sprite), gifts.end()) << images[i]->sprite;
        shown.insert(images[i]->sprite);
    }
    EXPECT_EQ(shown.size(), gifts.size());
    EXPECT_EQ(images.back()->sprite, "ui/icons/gift");
}

TEST_F(GiftDecorationTest, TheGiftBlipStaysClearAndRefreshesOnlyWhileShown) {
    FreeGiftBlip* blip = nullptr;
    LoadScene([&](Object& root) {
        Object& holder = root.AddChild("blip");
        holder.Add<ui::Image>().color = Color{1, 0, 0, 1};
        blip = &holder.Add<FreeGiftBlip>();
    });
    RunFrames();
    ASSERT_TRUE(blip->blip);
    EXPECT_EQ(blip->blip->color.a, 0);
    EXPECT_TRUE(blip->IsScheduled(&FreeGiftBlip::UpdateBlip));
    blip->Self().SetActive(false);
    EXPECT_FALSE(blip->IsScheduled(&FreeGiftBlip::UpdateBlip));
    blip->blip->color = Color{1, 0, 0, 1};
    blip->Self().SetActive(true);
    EXPECT_EQ(blip->blip->color.a, 0);
    EXPECT_TRUE(blip->IsScheduled(&FreeGiftBlip::UpdateBlip));
}

}  // namespace
