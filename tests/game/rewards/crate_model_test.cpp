/*
 * Checks the free and VIP crates from their reward documents up to the coins, cars and ads that
 * come of them. The first tests parse documents and draw by weight. The model tests then follow
 * one path: Init loads a document from prefs, GetRewardForCrate draws a reward and keeps it as
 * pending, Collect pays it and clears it. That state sits in stored values shared between
 * CrateSystemManager objects, so tests write these values directly and build a second manager to
 * play a restart. Further tests launch the game and look at analytics events and ad placements.
 */
#include <fmt/format.h>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/prompts.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/register.h"
#include "game/rewards/vip_progress_bar.h"
#include "services/backends/ad_network.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/services_test.h"

namespace {

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;

// Holds a manager of its own instead of the shared Instance(), so each test starts from a freshly
// loaded model.
class CrateModelTest : public EngineTest {
protected:
    CrateSystemManager model;

    void SetUp() override { model.Init(); }

    /// Puts a document in the store and reloads the model from it.
    void UseDocument(CrateType type, const std::string& json) {
        // Init reads the document from this key, so the text has to be stored before the reload or
        // the model would keep its old rewards.
        prefs::SetString(type == CrateType::VIP ? "vip_crate_reward_data" : "free_crate_reward_data", json);
        model.Init();
    }
};

TEST(CrateDocumentTest, ReadsEnumerationsNumbersAndDefaults) {
    // A reward type may come as a name or as a number, and 3 and 3.0 both mean CAR. The document
    // leaves out several fields on purpose, so that the checks below also see the defaults.
    const auto document = CrateRewardData::Parse(R"({"CrateRewardsCollection":[{"RewardDataList":[
        {"Type":"CAR","RewardName":"a"},{"Type":3},{"Type":3.0},{"Type":"car"},{"Type":"KEYS","RewardAmount":7.9}]}],
        "CrateUnlockCountByLevelPre":4.0,"RewardIntervalTimePost":0.5})");
    ASSERT_TRUE(document);
    const auto& rewards = document->CrateRewardsCollection.at(0).RewardDataList;
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(rewards[0].Type, RewardType::CAR);
    EXPECT_EQ(rewards[1].Type, RewardType::CAR);
    EXPECT_EQ(rewards[2].Type, RewardType::CAR);
    // A name that matches no type does not fail the document; it falls back to COIN.
    EXPECT_EQ(rewards[3].Type, RewardType::COIN);  // Names match exactly.
    // Fractions are cut off, not rounded: 7.9 becomes 7.
    EXPECT_EQ(rewards[4].RewardAmount, 7);
    EXPECT_EQ(rewards[4].RewardMultiplier, 1);
    EXPECT_EQ(document->CrateUnlockCountByLevelPre, 4);
    EXPECT_EQ(document->RewardIntervalTimeInMilliseconds(0), 600000);  // Pre kept its default of 10 minutes.
    // An argument of 1 selects the Post interval: 0.5 minutes * 60000 = 30000 ms.
    EXPECT_EQ(document->RewardIntervalTimeInMilliseconds(1), 30000);
    // The limit changes at three: 2 still gives the Pre count of 4 from the document, while 3
    // gives 10, a default, since the document sets no Post count.
    EXPECT_EQ(document->CrateOpenByMaxCountLimit(2), 4);
    EXPECT_EQ(document->CrateOpenByMaxCountLimit(3), 10);
    // The wait is worked out in single precision: 0.7 minutes are 42000 ms, not the 41999 of a double product.
    const auto short_wait = CrateRewardData::Parse(R"({"CrateRewardsCollection":[],"RewardIntervalTimePre":0.7})");
    ASSERT_TRUE(short_wait);
    EXPECT_EQ(short_wait->RewardIntervalTimeInMilliseconds(0), 42000);

    // In order: a root that is no object, a missing collection list, a collection without its
    // reward list, a collection that is a number, a flag of the wrong type, and text that is no
    // JSON. Parse answers each with an empty result and does not throw.
    for (const char* broken : {"[]", "{}", R"({"CrateRewardsCollection":[{}]})", R"({"CrateRewardsCollection":[3]})",
                               R"({"CrateRewardsCollection":[],"UseProbability":"yes"})", "{not json"}) {
        EXPECT_FALSE(CrateRewardData::Parse(broken)) << broken;
    }
}

TEST(CrateDocumentTest, WeightedPickWalksTheWeightsInOrder) {
    RewardCollectionData collection;
    collection.UseProbability = true;
    collection.RewardDataList = {
        {RewardType::COIN, "", 1, 1, 50}, {RewardType::BLUEPRINTS, "", 2, 1, 30}, {RewardType::KEYS, "", 3, 1, 20}};
    // The weights add up to the bounds 50, 80 and 100, and a draw on a bound belongs to the next
    // entry: 49.9 is COIN, 50 is BLUEPRINTS, 80 is KEYS. A draw of 100 lies past the last entry
    // and comes out as COIN.
    const std::pair<float, RewardType> cases[] = {{0, RewardType::COIN},        {49.9f, RewardType::COIN},
                                                  {50, RewardType::BLUEPRINTS}, {79.9f, RewardType::BLUEPRINTS},
                                                  {80, RewardType::KEYS},       {100, RewardType::COIN}};
    for (const auto& [draw, type] : cases)
        EXPECT_EQ(GetRandomRewardDataFromRewardCollectionData(collection, draw).Type, type) << draw;
    // With nothing to pick from, the function still returns a usable reward, 250 with a multiplier
    // of 2, so callers need no check for an empty list.
    collection.RewardDataList.clear();
    const CRewardData fallback = GetRandomRewardDataFromRewardCollectionData(collection, 10);
    EXPECT_EQ(fallback.RewardAmount, 250);
    EXPECT_EQ(fallback.RewardMultiplier, 2);
}

TEST(CrateDocumentTest, RandomRangeDrawsInsideARangeChosenByWeight) {
    // Ranges of one weight class each: over many draws every number falls in a weighted range, each weighted
    // range is reached, and the share follows the weights.
    const CrateRange ranges[] = {{0, 10, 3}, {100, 101, 0}, {200, 205, 1}, {300, 300, -4}};
    // The fixed seed repeats the same draws on every run, so the shares below cannot pass once and
    // fail the next time.
    Random random(7);
    int low = 0, high = 0;
    for (int i = 0; i < 4000; ++i) {
        const int n = RandomRange::Range(ranges, random);
        // The high end of a range is exclusive: 10 and 205 would land in the failure branch, as
        // would any number from the ranges weighted 0 and -4.
        if (n >= 0 && n < 10) {
            ++low;
        } else if (n >= 200 && n < 205) {
            ++high;
        } else {
            ADD_FAILURE() << n << " is outside every weighted range";
        }
    }
    // Weights 3 and 1 give shares of 3/4 and 1/4. Over 4000 draws the standard deviation is about
    // 0.007, so 0.04 leaves wide room for chance yet still catches a wrong weight.
    EXPECT_NEAR(low / 4000.0, 0.75, 0.04);
    EXPECT_NEAR(high / 4000.0, 0.25, 0.04);

    // No positive weight: the first range stands; an empty range gives its low end.
    const CrateRange unweighted[] = {{40, 41, 0}, {50, 60, 0}};
    EXPECT_EQ(RandomRange::Range(unweighted, random), 40);
    const CrateRange empty[] = {{9, 9, 1}};
    EXPECT_EQ(RandomRange::Range(empty, random), 9);

    // An empty span has no first range to fall back on, so it must throw. The line after the call
    // is reached only when nothing was thrown.
    try {
        RandomRange::Range(std::span<const CrateRange>{}, random);
        ADD_FAILURE() << "no range was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "At least one range must be included.");
    }
}

TEST_F(CrateModelTest, BuiltInDocumentsAreSoundAndKeptInTheStore) {
    for (const CrateRewardData* document : {&model.FreeCratCrateRewardData(), &model.VIPCratCrateRewardData()}) {
        for (const RewardCollectionData& collection : document->CrateRewardsCollection) {
            // Car collections are left out because the weight and multiplier rules below are for
            // currency rewards.
            if (collection.IsCarCollection()) continue;
            EXPECT_TRUE(collection.UseProbability);
            int total = 0;
            for (const CRewardData& reward : collection.RewardDataList) {
                total += reward.RewardProbability;
                EXPECT_EQ(reward.RewardMultiplier, 2);
            }
            // The weights have to fill the whole span of 0 to 100; a smaller sum would leave draws
            // that match no entry.
            EXPECT_EQ(total, 100) << collection.RewardCollectionName;
        }
    }
    EXPECT_GE(model.FreeCratCrateRewardData().CrateUnlockCountByVideo, 1);
    EXPECT_TRUE(model.VIPCratCrateRewardData().CrateRewardsCollection.at(0).IsCarCollection());
    EXPECT_TRUE(model.IsThisCarUnlockByCrate("ts_con_011"));
    // Car names are compared with their case, so the same name in capitals is another car.
    EXPECT_FALSE(model.IsThisCarUnlockByCrate("TS_CON_011"));
    // Init on an empty store writes the built-in document back to prefs and takes the number of
    // videos from it.
    EXPECT_FALSE(prefs::GetString("free_crate_reward_data").empty());
    EXPECT_EQ(freeCrateVideoCount.Get(), model.FreeCratCrateRewardData().CrateUnlockCountByVideo);
}

TEST_F(CrateModelTest, AnUnreadableStoredDocumentFallsBackToTheBuiltInOneAndIsDropped) {
    // The save holds the player's state: an unreadable document is not kept in it, nor is the copy that older builds
    // set aside, nor a stored one above the cap of the save's documents.
    prefs::SetString("free_crate_reward_data_unreadable", R"({"CrateRewardsCollection": 5})");
    UseDocument(CrateType::FREE, R"({"CrateRewardsCollection": 5})");
    // The built-in free document has two collections, so a size of 2 shows that the fallback was
    // taken.
    EXPECT_EQ(model.FreeCratCrateRewardData().CrateRewardsCollection.size(), 2u);
    EXPECT_FALSE(prefs::Has("free_crate_reward_data_unreadable"));
    EXPECT_NE(prefs::GetString("free_crate_reward_data"), R"({"CrateRewardsCollection": 5})");
    // The text is well formed and differs from an acceptable document only by a name of 1 << 20 =
    // 1048576 characters, so size alone can be the reason to refuse it.
    const std::string huge = R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[)"
                             R"({"Type":"KEYS","RewardAmount":9,"RewardProbability":100,"RewardName":")" +
                             std::string(1 << 20, 'x') + R"("}]}]})";
    UseDocument(CrateType::FREE, huge);
    EXPECT_EQ(model.FreeCratCrateRewardData().CrateRewardsCollection.size(), 2u);
    // 64u << 10 is 65536 characters, far below the megabyte just stored, so the huge text cannot
    // have stayed under the key.
    EXPECT_LT(prefs::GetString("free_crate_reward_data").size(), 64u << 10);
    // A remote document, once stored, is used on every later start.
    UseDocument(CrateType::FREE, R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[
        {"Type":"KEYS","RewardAmount":9,"RewardProbability":100}]}]})");
    // A second load stands for a later start: the amount of 9 can come back only if the first load
    // left the stored document in place.
    model.Init();
    EXPECT_EQ(model.GetRewardForCrate(CrateType::FREE).RewardAmount, 9);
}

TEST_F(CrateModelTest, AServerDocumentIsStoredOnlyOnceItsReaderTakesItAndKeepsToTheCap) {
    RegisterRewards();
    const std::string sound = R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[)"
                              R"({"Type":"KEYS","RewardAmount":9,"RewardProbability":100}]}]})";
    // Both keys start with an accepted document, so that each refusal below has something it could
    // wrongly overwrite.
    SetFreeCrateData(sound);
    SetVIPCrateData(sound);
    const struct {
        const char* what;
        std::string text;
    } refused[] = {
        {"no JSON", "{not json"},
        {"no crate document", R"({"CrateRewardsCollection": 5})"},
        {"a megabyte", R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[)"
                       R"({"Type":"KEYS","RewardAmount":9,"RewardProbability":100,"RewardName":")" +
                           std::string(1 << 20, 'x') + R"("}]}]})"},
    };
    for (const auto& test : refused) {
        SCOPED_TRACE(test.what);
        SetFreeCrateData(test.text);
        SetVIPCrateData(test.text);
        // A refused text must leave the earlier document as it was, character for character, for
        // both crates.
        EXPECT_EQ(prefs::GetString("free_crate_reward_data"), sound);
        EXPECT_EQ(prefs::GetString("vip_crate_reward_data"), sound);
    }
    // A stored document that fails the checks, as an older build kept, goes when the next one is refused.
    prefs::SetString("free_crate_reward_data", "{not json");
    // An empty array is valid JSON but no crate document, so it is refused. What was stored fails
    // the same checks, so nothing is worth keeping and the key is removed.
    SetFreeCrateData("[]");
    EXPECT_FALSE(prefs::Has("free_crate_reward_data"));
    model.Init();
    EXPECT_EQ(model.FreeCratCrateRewardData().CrateRewardsCollection.size(), 2u);
}

TEST_F(CrateModelTest, FreeCrateWaitsOnTheServerClockOrItsVideos) {
    const int64_t pre = model.FreeCratCrateRewardData().RewardIntervalTimeInMilliseconds(0);
    // Zero videos left would open the crate at once, so one is kept outstanding here to leave the
    // decision to the clock.
    freeCrateNoAdsWatched = 1;
    // The claim lies 5 seconds short of a full interval in the past. That margin covers the time
    // the test itself takes between the calls.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - pre + 5000);
    EXPECT_FALSE(model.IsFreeCrateReady());
    EXPECT_GT(model.GetRemainingTime().count(), 0);
    // Exactly one interval has passed, which is already enough: the bound is inclusive.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - pre);
    EXPECT_TRUE(model.IsFreeCrateReady());
    // A claim stamped in the future (a clock moved back) waits longer than the interval.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() + 60000);
    // A stamp 60 seconds ahead leaves about the interval plus 60000 ms to wait.
    EXPECT_GT(model.GetRemainingTime().count(), pre);
    EXPECT_FALSE(model.IsFreeCrateReady());
    // One stamped years ahead, under a clock set forward and back again, hands out no crate: once the time service
    // has answered it counts from now and the crate waits one whole interval; on the device's clock alone it waits.
    const bool serviceTime = ServerTimeManager::isServiceTime;
    struct Ahead {
        bool serviceTime;
        bool restamped;
    };
    for (const Ahead ahead : {Ahead{true, true}, Ahead{false, false}}) {
        SCOPED_TRACE(ahead.serviceTime);
        ServerTimeManager::isServiceTime = ahead.serviceTime;
        // 1100 days * 86400000 ms = 95040000000 ms, which does not fit in 32 bits; hence the LL.
        const int64_t stamp = ServerTimeManager::NOW() + 1100LL * 86'400'000;
        CrateSystemManager::UpdateFreeCrateClaimTime(stamp);
        EXPECT_FALSE(model.IsFreeCrateReady());
        EXPECT_GT(model.GetRemainingTime().count(), 0);
        // Both comparisons must match the flag. With service time the stamp has been pulled back,
        // so at most one interval remains; without it the stamp stands and the wait stays far
        // above the interval.
        EXPECT_EQ(model.GetRemainingTime().count() <= pre, ahead.restamped);
        EXPECT_EQ(CrateSystemManager::_lastClaimedTime() < stamp, ahead.restamped);
    }
    ServerTimeManager::isServiceTime = serviceTime;
    // The clock is closed again by a future stamp, so readiness after the next line can come only
    // from the video count of 0.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() + 60000);
    freeCrateNoAdsWatched = 0;
    EXPECT_TRUE(model.IsFreeCrateReady());
    // After the first claim the Post interval applies.
    freeCrateOpenCount = 1;
    EXPECT_EQ(model.FreeCratCrateRewardData().RewardIntervalTimeInMilliseconds(1), 15 * 60 * 1000);
}

TEST_F(CrateModelTest, TheFirstClaimTimeIsStoredOnlyWhereNoneIs) {
    // The claim time is stored as text. Zero, negative numbers and text that is no number count as
    // no claim and are replaced by 1700, while the positive 1200 stays, since overwriting it would
    // restart a wait under way.
    const struct {
        const char* stored;
        const char* after;
    } cases[] = {{"0", "1700"}, {"-5", "1700"}, {"not a number", "1700"}, {"1200", "1200"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.stored);
        freeCrateClaimedTime = std::string(one.stored);
        CrateSystemManager::SetInitialClaimTime(1700);
        EXPECT_EQ(freeCrateClaimedTime.Get(), one.after);
    }
    // A missing key has to behave like the unusable values above.
    freeCrateClaimedTime.Delete();
    CrateSystemManager::SetInitialClaimTime(1700);
    EXPECT_EQ(freeCrateClaimedTime.Get(), "1700");
    // The argument is in milliseconds since the epoch: 86400000 ms are 24 hours.
    EXPECT_EQ(CrateSystemManager::GetDateTime(86'400'000).time_since_epoch(), std::chrono::hours(24));
}

TEST_F(CrateModelTest, VipStepsStopAtTheTargetWhichRisesAfterThreeCrates) {
    EXPECT_EQ(model.VIPCrateMaxLevelCount(), 5);
    // Five steps reach the target of 5. The sixth call below returns false and leaves the count at
    // 5, so steps cannot be saved up for the next crate.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(model.VIPCrateUnlockByCountIncrease());
    EXPECT_TRUE(model.IsVIPCrateReady());
    EXPECT_FALSE(model.VIPCrateUnlockByCountIncrease());
    EXPECT_EQ(vipCrateUnlockByCount.Get(), 5);
    EXPECT_EQ(vipCrateUnlockByPreviousCount.Get(), 5);
    EXPECT_TRUE(CrateSystemManager::isVIPPreviousCountAndCurrentCountSame());
    // Three opened crates raise the target from 5 to 10, so the 5 steps that were enough before no
    // longer make the crate ready.
    vipCrateOpenCount = 3;
    EXPECT_EQ(model.VIPCrateMaxLevelCount(), 10);
    EXPECT_FALSE(model.IsVIPCrateReady());
}

TEST_F(CrateModelTest, CollectCreditsOnceAndMarksTheCrateOnce) {
    // A single reward with a weight of 100 makes the draw certain. Its multiplier of 3 differs
    // from the factor of 2 given to Collect, so the balance shows which of them was used.
    UseDocument(CrateType::FREE, R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[
        {"Type":"COIN","RewardAmount":100,"RewardMultiplier":3,"RewardProbability":100}]}]})");
    const int coins = ScoreManager::GetCoinBalance();
    EXPECT_EQ(model.GetRewardForCrate(CrateType::FREE).RewardAmount, 100);
    EXPECT_TRUE(model.HasPendingReward(CrateType::FREE));
    int raised = 0;
    CrateSystemManager::OnCrateOpened.Add(Forever(), [&raised](CrateType, const CRewardData& reward, int) {
        ++raised;
        // Listeners get the amount really paid, 100 * 2, not the amount as drawn.
        EXPECT_EQ(reward.RewardAmount, 200);
    });
    int missionOpens = 0;
    MissionSystem::MissionEventManager::OnCrateOpenEvent.Add(
        Forever(), [&missionOpens](MissionSystem::CrateDataForMissionEvent crate) {
            ++missionOpens;
            EXPECT_EQ(crate.crateData, MissionSystem::CrateDataForMissionEvent::CrateDataType::CrateFree);
        });
    EXPECT_TRUE(model.Collect(CrateType::FREE, 2));
    // The first call cleared the pending reward, so repeated calls find none, return false and pay
    // nothing, whatever their factor.
    EXPECT_FALSE(model.Collect(CrateType::FREE, 2));
    EXPECT_FALSE(model.Collect(CrateType::FREE, 1));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 200);  // Twice the amount, whatever its multiplier says.
    EXPECT_EQ(freeCrateOpenCount.Get(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(missionOpens, 1);  // Once per crate, also when it was doubled.
    // Both events are static and their handlers hold references to locals of this test. Left in
    // place, they would write to dead variables when a later test opens a crate.
    CrateSystemManager::OnCrateOpened.Remove(Forever());
    MissionSystem::MissionEventManager::OnCrateOpenEvent.Remove(Forever());
}

TEST_F(CrateModelTest, AnOpenedCrateKeepsItsRewardUntilCollectedAcrossARestart) {
    const CRewardData first = model.GetRewardForCrate(CrateType::VIP);
    // A free crate freed by its videos, opened: opening asks for the videos again.
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW());
    // The claim was stamped just now, so the clock is closed and only the missing video debt makes
    // this crate ready.
    freeCrateNoAdsWatched = 0;
    const CRewardData free = model.GetRewardForCrate(CrateType::FREE);
    // With the clock and the videos both closed, the pending reward is the one thing left that can
    // make the crate ready after the restart.
    freeCrateNoAdsWatched = 2;
    CrateSystemManager restarted;  // The game was killed before the claim.
    restarted.Init();
    // Asking again returns the stored reward and does not draw a new one; otherwise a restart
    // would be a way to reroll.
    EXPECT_EQ(restarted.GetRewardForCrate(CrateType::VIP), first);
    EXPECT_TRUE(restarted.IsFreeCrateReady());  // Its reward still waits for it.
    EXPECT_EQ(restarted.GetRewardForCrate(CrateType::FREE), free);
    EXPECT_TRUE(restarted.Collect(CrateType::VIP, 1));
    EXPECT_TRUE(restarted.Collect(CrateType::FREE, 1));
    // The first manager sees the claim made through the second, because the pending reward lives
    // in the store and not in the object.
    EXPECT_FALSE(model.HasPendingReward(CrateType::VIP));
    // Once the reward is collected, the claim time and the outstanding videos count again.
    EXPECT_FALSE(restarted.IsFreeCrateReady());
}

// Picking a car needs the catalogue and the player's garage, so these tests launch the game.
class CrateGameTest : public GameTest {};

TEST_F(CrateGameTest, VipPicksAnUnownedBuiltInCarThenCyclesToCurrencies) {
    Launch({.offline = true});
    ASSERT_TRUE(CarDynamicData::Find("ts_con_011"));
    CrateSystemManager& model = CrateSystemManager::Instance();
    // Five steps are the first target, so the crate counts as filled; Collect has to bring the
    // count back to 0.
    vipCrateUnlockByCount = 5;
    const CRewardData car = model.GetRewardForCrate(CrateType::VIP);
    ASSERT_EQ(car.Type, RewardType::CAR);
    EXPECT_TRUE(model.IsThisCarUnlockByCrate(car.RewardName));
    EXPECT_TRUE(model.Collect(CrateType::VIP, 2));
    EXPECT_TRUE(IsCarUnlocked(car.RewardName));
    EXPECT_EQ(vipCrateUnlockByCount.Get(), 0);
    EXPECT_EQ(model.GetRewardForCrate(CrateType::VIP).Type != RewardType::CAR, true);  // Open count 1: collection 1.
    // The drawn reward has to be collected first, or the next request would return it again
    // instead of making a new pick.
    model.Collect(CrateType::VIP, 1);
    // With every reserved car owned the car collection is dropped and the pick moves on.
    for (const char* name : {"ts_con_011", "ts_con_017", "ts_con_012"}) UnlockCar(name);
    vipCrateOpenCount = 2;
    EXPECT_NE(model.GetRewardForCrate(CrateType::VIP).Type, RewardType::CAR);
}

}  // namespace

class CrateVideoTest : public ServicesTest {
protected:
    void SetUp() override { LaunchToEmptyScene(); }

    // Returns the "count" parameter of each sent event of that name, in sending order. std::get
    // throws if a count was not sent as text, so the type is checked as well.
    static std::vector<std::string> Counts(std::string_view event) {
        std::vector<std::string> counts;
        for (const services::LoggedEvent& sent : services::Analytics().Sent(event)) {
            for (const auto& [name, value] : sent.parameters) {
                if (name == "count") counts.push_back(std::get<std::string>(value));
            }
        }
        return counts;
    }
};

TEST_F(CrateVideoTest, SkipVideosReportEachAttemptAndUnlockWithTheLast) {
    CrateSystemManager& model = CrateSystemManager::Instance();
    freeCrateVideoCount = 3;
    // Three videos are outstanding, so the first two calls may report attempts but no unlock; the
    // third completes the set.
    freeCrateNoAdsWatched = 3;
    crateFreeAdFill = std::vector<int>{1, 0};  // One video already paid before this one.
    model.UnlockFreeCrate(nullptr);
    crateFreeAdFill = std::vector<int>{1, 1};
    model.UnlockFreeCrate(nullptr);
    EXPECT_EQ(CountSent("unlock_item"), 0u);
    model.UnlockFreeCrate(nullptr);
    // Frames have to run before the events and the crate's final state are read.
    RunFrames();
    EXPECT_EQ(Counts("unlock_item_attempt"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Counts("unlock_item"), std::vector<std::string>{"3"});
    const std::string unlock = LastSent("unlock_item");
    EXPECT_NE(unlock.find("source_type="), std::string::npos) << unlock;
    EXPECT_NE(unlock.find("type='reset_timer_free'"), std::string::npos) << unlock;
    EXPECT_NE(unlock.find("action='combine'"), std::string::npos) << unlock;
    EXPECT_NE(LastSent("unlock_item_attempt").find("action='combine'"), std::string::npos);
    // The record of the ads seen belongs to one unlock and goes with it, so the next crate starts
    // its own.
    EXPECT_FALSE(crateFreeAdFill.Exists());
    EXPECT_TRUE(model.IsFreeCrateReady());

    // A VIP crate one step short: one video is its last step, and unlocks it.
    vipCrateUnlockByCount = model.VIPCrateMaxLevelCount() - 1;
    // With 0 and 1 in the list the unlock is reported as 'rv_to_interstitials', where 1 and 1 for
    // the free crate gave 'combine'.
    crateVipAdFill = std::vector<int>{0, 1};
    model.UnlockVIPCrate(nullptr);
    RunFrames();
    EXPECT_TRUE(model.IsVIPCrateReady());
    EXPECT_NE(LastSent("unlock_item").find("action='rv_to_interstitials'"), std::string::npos);
    EXPECT_NE(LastSent("unlock_item").find("item_name='vip_gift'"), std::string::npos);
    EXPECT_FALSE(crateVipAdFill.Exists());
}

TEST_F(CrateVideoTest, ACrateVideoIsShownUnderThePlacementOfTheScreenItsCrateWasOpenedOn) {
    // Consent is recorded before the ads are initialised, and the frames after that let the
    // start-up finish before a video is asked for.
    VNLConsentShown = 1;
    VNLAdHelper::instance->InitApplovin();
    RunFrames(6);
    std::vector<std::string> shown;
    services::Ads().impressionReady.Add(Forever(), [&](const services::Impression& ad) {
        // Banners are left out, since their impressions would mix with the videos and upset the
        // exact order compared at the end.
        if (ad.adUnit != "banner") shown.push_back(ad.placement);
    });
    CrateSystemManager& model = CrateSystemManager::Instance();
    using Source = CrateSystemManager::CrateSource;
    // The double-it video watched first must not decide the unlock video's placement.
    const std::pair<Source, void (*)(CrateSystemManager&)> watches[] = {
        {Source::Interim, [](CrateSystemManager& m) { m.WatchVideoForFreeCrateDoubleReward(nullptr); }},
        {Source::Interim, [](CrateSystemManager& m) { m.WatchVideoForFreeCrate(nullptr); }},
        {Source::Store, [](CrateSystemManager& m) { m.WatchVideoForFreeCrate(nullptr); }},
        {Source::Interim, [](CrateSystemManager& m) { m.WatchVideoForVIPCrate(nullptr); }},
        {Source::Store, [](CrateSystemManager& m) { m.WatchVideoForVIPCrateDoubleReward(nullptr); }},
    };
    for (const auto& [source, watch] : watches) {
        // The placement follows from Source at the time of the call, so it is set before each
        // video. A value left from the previous round would swap interim and store names.
        model.Source = source;
        watch(model);
        RunFor(8);
        // The ad has to be closed and a few frames run before the next round, so that its video
        // does not meet one still showing.
        services::Ads().Close();
        RunFrames(3);
    }
    // The handler writes to the local list, so it has to go before the list does.
    services::Ads().impressionReady.Remove(Forever());
    EXPECT_EQ(shown, (std::vector<std::string>{"rv_double_it_freecrate_interim", "rv_freegift_resettimer_interim",
                                               "freegift_resettimer_video", "rv_crate_vip_unlock",
                                               "rv_double_it_vipcrate_store"}));
}

namespace {

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;

TEST_F(EngineTest, ACrateCarIsUnlockedByItsNameAlsoWhenTheCatalogueDoesNotHoldIt) {
    CrateSystemManager model;
    model.Init();
    struct Case {
        CrateType crate;
        const char* car;
    };
    const Case cases[] = {{CrateType::VIP, "no_such_car"}, {CrateType::FREE, "another_car_of_no_catalogue"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.car);
        // If the catalogue held the car, the test would prove nothing about names it does not
        // know.
        ASSERT_FALSE(CarDynamicData::Find(one.car));
        // The reward is written straight to the pending store of the crate, past the draw, since a
        // draw could not be relied on to give these names.
        const Stored<std::string>& pending =
            one.crate == CrateType::VIP ? vipCratePendingReward : freeCratePendingReward;
        // Doubled braces are fmt's way to write a single one; the first case stores
        // {"Type":"CAR","RewardName":"no_such_car"}.
        pending = fmt::format(R"({{"Type":"CAR","RewardName":"{}"}})", one.car);
        EXPECT_TRUE(model.Collect(one.crate, 1));
        EXPECT_TRUE(IsCarUnlocked(one.car));
        EXPECT_FALSE(model.HasPendingReward(one.crate));
    }
}

}  // namespace
