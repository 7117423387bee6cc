/*
 * Tests the offer that multiplies a run's earnings, either by a fixed two or three or by a wheel
 * whose swinging pointer the player stops. A stored number picks the kind for each showing, and
 * loading the offer moves that number on, so tests write it before they show the card. The wheel
 * tests drive the pointer and its highlight on bare objects, while the offer tests build the whole
 * card and measure payouts as differences in the coin balance. Rewards can also come from a stored
 * document, which replaces the authored list only when the whole of it is usable.
 */
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/documents.h"
#include "game/core/score_manager.h"
#include "game/rewards/multiplier/multiplier_rewards.h"
#include "game/rewards/multiplier/multiplier_upsell.h"
#include "game/rewards/multiplier/multiplier_wheel.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/rewards/multiplier/reward_multiplier_layout.h"
#include "game/theme/theme.h"
#include "support/engine_test.h"

namespace {

using Kind = OpenWorldRewarMultiplierManager::MultiplerType;
using namespace VNLGameConstants;

/// The kind that the next showing offers, as the offer stores it.
constexpr Stored<int> GetOWScoreMultiplier{"GetOWScoreMultiplier", 0};

// Multipliers from the left sector to the right one, richest in the middle. The tests use them
// both as the payout and as the source of the pointer's speed.
constexpr int kCounts[] = {2, 3, 5, 3, 2};

/// A wheel of the default geometry with its highlight, on plain objects.
class WheelTest : public EngineTest {
protected:
    MultiplierWheel* wheel = nullptr;
    // Follows the wheel's stops and unlocks: lights the chosen sector and dims the other labels
    // and dividers.
    MultiplierUIHandler* marks = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            Object& holder = root.AddChild("Wheel");
            wheel = &holder.Add<MultiplierWheel>();
            for (const int count : kCounts) wheel->rewardConfig.rewards.push_back({1000, 0, count, 0.2f});
            wheel->pointer = holder.AddChild("Pointer");
            marks = &holder.Add<MultiplierUIHandler>();
            for (int i = 0; i < 5; ++i) {
                marks->highlights.emplace_back(holder.AddChild("Highlight").SetActive(false));
                marks->rewards.emplace_back(holder.AddChild("Label").Add<ui::Text>());
                // Five sectors have four dividers between them, so divider i stands between
                // sectors i and i + 1.
                if (i < 4) marks->dividers.emplace_back(holder.AddChild("Divider").Add<ui::Image>());
            }
        });
    }

    // Turns the pointer by hand and asks for the sector at once, with no frame in between that
    // could move it. The pointer stays where it was put.
    int SectorAt(float z) const {
        wheel->pointer->SetLocalEuler({0, 0, z});
        return wheel->GetMultiplierIndex();
    }
    // Brings the angle into the signed range that the wheel's end points use: a reading of 271
    // becomes -89, while 91 stays as it is.
    float PointerAngle() const {
        const float z = wheel->pointer->LocalEuler().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(WheelTest, TheHalfCircleIsCutIntoFiveSectorsFromLeftToRight) {
    // Upper bounds of the sectors, in degrees travelled from the left end of the half circle. The
    // sectors are 45, 36, 18, 36 and 45 degrees wide, so the richest is the narrowest.
    EXPECT_EQ(wheel->slots, (std::vector<float>{45, 81, 99, 135, 180}));
    EXPECT_EQ(wheel->startPoint, 91);
    EXPECT_EQ(wheel->endPoint, -89);
    EXPECT_NEAR(PointerAngle(), 91, 0.01f);
    // The cases sit just either side of each bound, which is compared with 90 minus the pointer's
    // angle: 44.5 gives 45.5, past the first bound of 45, so sector 1; -8.5 gives 98.5, still
    // below 99, so sector 2.
    const std::pair<float, int> cases[] = {{91, 0},    {60, 0},    {44.5f, 1},  {10, 1},     {8.5f, 2}, {0, 2},
                                           {-8.5f, 2}, {-9.5f, 3}, {-44.5f, 3}, {-45.5f, 4}, {-89, 4}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(SectorAt(angle), sector) << "at " << angle << " degrees";
    // Sectors beyond the list's end fall to its last entry.
    wheel->rewardConfig.rewards.resize(2);
    // 90 + 60 = 150 lies in the fifth sector, index 4, but with two rewards left the index is held
    // at 1.
    EXPECT_EQ(SectorAt(-60), 1);
}

TEST_F(WheelTest, ThePointerSwingsBetweenTheEndsFasterOverRicherSectors) {
    EXPECT_EQ(wheel->CurrentMultiplier(), 2);
    // The multiplier and speed are already set before the first unlock. The minus sign means the
    // pointer will head from 91 down towards -89.
    EXPECT_EQ(wheel->currentRotation, -200);
    std::vector<int> shown;
    wheel->OnValueUpdatedEvent.Add(*wheel, [&](int value) { shown.push_back(value); });
    wheel->Unlock();
    // Each extreme starts at the opposite end of the swing, so that the measured angles decide it.
    float lowest = 91, highest = -89;
    bool turnedBack = false;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = PointerAngle();
        RunFrames(1);
        const float now = PointerAngle();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        // The first sweep lowers the angle, so a rise means that the pointer has reversed. The
        // margin keeps rounding from counting as a turn.
        turnedBack |= now > before + 0.01f;
        ASSERT_GE(now, -89.01f);
        ASSERT_LE(now, 91.01f);
        const int count = kCounts[wheel->GetMultiplierIndex()];
        ASSERT_EQ(wheel->CurrentMultiplier(), count) << "at " << now;
        // The sign holds the direction, so only the size is compared: 200 over a 2, 400 over a 3
        // and 800 over the 5.
        EXPECT_EQ(std::abs(wheel->currentRotation), 200.f * static_cast<float>(count - 1));
    }
    // The pointer must reach the end itself; at these speeds a frame's step could otherwise make
    // it turn short of the end or overshoot.
    EXPECT_NEAR(lowest, -89, 0.01f);
    EXPECT_TRUE(turnedBack);
    EXPECT_GT(highest, 45);
    // Listeners hear of the new multiplier as the pointer crosses sectors, which is what keeps an
    // offered amount up to date.
    EXPECT_TRUE(std::ranges::find(shown, 5) != shown.end());

    wheel->Lock();
    const float stopped = PointerAngle();
    RunFrames(10);
    EXPECT_EQ(PointerAngle(), stopped);
}

TEST_F(WheelTest, StoppingPicksTheSectorUnderThePointerAndLightsItAlone) {
    int stoppedAt = -1, picked = 0;
    std::string feature;
    wheel->OnSpinStoppedEvent.Add(*wheel, [&](int index) { stoppedAt = index; });
    wheel->OnRewardSelectedEvent.Add(*wheel, [&](const std::string& name, const RewardData& reward) {
        feature = name;
        picked = reward.count;
    });
    wheel->Unlock();
    // Placed after the unlock and collected without running a frame, so the swing cannot carry the
    // pointer out of the sector: 90 + 20 = 110 lies between 99 and 135.
    wheel->pointer->SetLocalEuler({0, 0, -20});  // Sector 3.
    wheel->Collect();
    EXPECT_FALSE(wheel->isPlaying);
    EXPECT_EQ(stoppedAt, 3);
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(feature, "MultiplierWheel");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(marks->highlights[i]->IsActiveSelf(), i == 3) << i;
        EXPECT_EQ(marks->rewards[i]->color == kWhite, i == 3) << i;
    }
    // Dividers 2 and 3 bound sector 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marks->dividers[i]->color == kWhite, i == 2 || i == 3) << i;
    EXPECT_TRUE(marks->bar == nullptr || marks->bar->grey);

    wheel->Unlock();
    // Unlocking clears the choice for the next spin: -1 stands for no sector, and every label is
    // white again instead of just the winner's.
    EXPECT_EQ(marks->selectedIndex, -1);
    EXPECT_FALSE(marks->highlights[3]->IsActiveSelf());
    for (const auto& label : marks->rewards) EXPECT_EQ(label->color, kWhite);
}

// Init is all or nothing: one entry with a zero, negative, oversized or non-numeric count refuses
// the whole document, as do an empty list and a missing "rewards" key. It reports this by
// returning false and leaves the list as it was.
TEST(RewardCollection, AnUnusableDocumentKeepsTheAuthoredList) {
    struct Case {
        const char* document;
        bool taken;
    };
    const Case cases[] = {
        {R"({"rewards":[{"itemId":1000,"count":4},{"itemId":1000,"count":6}]})", true},
        {"not json", false},
        {R"([{"count":4}])", false},
        {R"({"rewards":[]})", false},
        {R"({"rewards":[{"count":4},{"count":0}]})", false},
        {R"({"rewards":[{"count":-3}]})", false},
        {R"({"rewards":[{"count":"many"}]})", false},
        {R"({"rewards":[{"count":100000}]})", false},
        {R"({"other":[{"count":4}]})", false},
    };
    for (const Case& test : cases) {
        VNL::Reward::RewardCollectionSO list;
        // One authored entry with a count of 2 tells the outcomes apart: a taken document leaves
        // two entries starting with 4, so it replaces the list rather than adding to it.
        list.rewards = {{1000, 0, 2, 1}};
        EXPECT_EQ(list.Init(test.document, 1), test.taken) << test.document;
        EXPECT_EQ(list.rewards.size(), test.taken ? 2u : 1u) << test.document;
        EXPECT_EQ(list.rewards.front().count, test.taken ? 4 : 2) << test.document;
    }
}

/// The offer card as the reward screens build it.
class MultiplierTest : public EngineTest {
protected:
    OpenWorldRewarMultiplierManager* offer = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            const ui::Node screen = theme::Screen(root, "Rewards");
            offer = &BuildRewardMultiplier(screen);
        });
    }

    // Earnings are static and must be set before the load, which works out the amounts from them.
    // The load also reads the stored kind and advances it, so a test that wants a certain kind has
    // to store it before each call.
    void Show(int earnings) {
        OpenWorldRewarMultiplierManager::totalEarnings = earnings;
        offer->LoadRewardMultiplier();
        RunFrames(1);
    }
    // Panel 0 holds the wheel and panel 1 the fixed boost. This reads the panel's own active flag.
    bool Shows(int panel) const { return offer->rewards.at(panel)->IsActiveSelf(); }
    MultiplierUpsell& Wheel() const { return *offer->multiplierUpsell; }
};

TEST_F(MultiplierTest, EachShowingOffersTheNextKindOfTheRotation) {
    struct Showing {
        int wheelOrBoost;  ///< The panel shown.
        std::string caption, amount;
        Color amountColor;
        int next;
    };
    // Starts from the stored default of 0, the doubling; 1 is the tripling and 2 the wheel, after
    // which it wraps to 0. The amount shown is the whole multiplied sum, so 150 reads 300 and then
    // 450.
    const Showing showings[] = {
        {1, Tr("InterimScreen.Claim2XRewards.Text"), "300", kWhite, 1},
        {1, Tr("InterimScreen.Claim3XRewards.Text"), "450", kBlack, 2},
        {0, "", "", kWhite, 0},
        {1, Tr("InterimScreen.Claim2XRewards.Text"), "300", kWhite, 1},
    };
    for (const Showing& showing : showings) {
        Show(150);
        EXPECT_TRUE(Shows(showing.wheelOrBoost));
        EXPECT_FALSE(Shows(1 - showing.wheelOrBoost));
        EXPECT_EQ(GetOWScoreMultiplier.Get(), showing.next);
        EXPECT_TRUE(offer->claimVideoButton->IsActiveSelf());
        EXPECT_FALSE(offer->collectedStatus->IsActiveSelf());
        if (showing.wheelOrBoost == 1) {
            EXPECT_EQ(offer->multiplyButtonText->text, showing.caption);
            EXPECT_EQ(offer->rewardTxt->text, showing.amount);
            EXPECT_EQ(offer->rewardTxt->color, showing.amountColor);
            EXPECT_EQ(offer->charImageFiller->_imgRef->fillAmount, 1) << "the picture is whole as the panel shows";
        }
    }
    // A stored kind that is none of the three shows nothing, and the rotation goes on from a valid one.
    GetOWScoreMultiplier = 7;
    Show(150);
    EXPECT_FALSE(Shows(0));
    EXPECT_FALSE(Shows(1));
    // The same step as for a valid kind, wrapped over three: 7 + 1 = 8, which leaves 2.
    EXPECT_EQ(GetOWScoreMultiplier.Get(), 2);
}

TEST_F(MultiplierTest, AClaimPaysOnlyTheExtraAndNeverTakesCoins) {
    struct Claim {
        Kind kind;
        int earnings, extra;
    };
    // The player already holds the base, so tripling 150 adds 300, not 450. Negative earnings add
    // nothing, and the wheel kind adds nothing here because the wheel pays through its own upsell.
    const Claim claims[] = {
        {Kind::twoX, 100, 100},
        {Kind::threeX, 150, 300},
        {Kind::threeX, -40, 0},
        {Kind::wheel, 150, 0},
    };
    for (const Claim& claim : claims) {
        GetOWScoreMultiplier = static_cast<int>(claim.kind);
        Show(claim.earnings);
        // Read after the showing, so that the difference holds the claim alone; the balance
        // carries over from case to case.
        const int before = ScoreManager::GetCoinBalance();
        offer->OnRewardClaimed();
        EXPECT_EQ(ScoreManager::GetCoinBalance() - before, claim.extra) << claim.earnings;
        EXPECT_FALSE(offer->claimVideoButton->IsActiveSelf());
        EXPECT_TRUE(offer->collectedStatus->IsActiveSelf());
    }
}

TEST(MultiplierCounters, TheActionWordSaysWhatHasPaidTheClaims) {
    struct Case {
        std::vector<AdType> paidBy;
        std::vector<int> empty, counts;
        std::string action;
    };
    // The first count is for rewarded videos, the second for interstitials. `empty` is what
    // counting starts from when nothing is stored, so {1, 0} and one video give {2, 0}. Both
    // counts above zero read "combine", interstitials alone "rv_to_interstitials", and otherwise
    // "video", also when nothing is stored.
    const Case cases[] = {
        {{}, {1, 0}, {}, "video"},
        {{AdType::Rewarded_Video}, {1, 0}, {2, 0}, "video"},
        {{AdType::Interstitial}, {1, 0}, {1, 1}, "combine"},
        {{AdType::Interstitial}, {0, 0}, {0, 1}, "rv_to_interstitials"},
        {{AdType::Interstitial, AdType::Rewarded_Video}, {0, 0}, {1, 1}, "combine"},
    };
    for (const Case& test : cases) {
        // Without this the counts of the previous case would be carried on and `empty` would not
        // come into play.
        rewardMultiplier_Unlock_AdFill.Delete();
        for (const AdType type : test.paidBy)
            multiplier_rewards::CountClaim(rewardMultiplier_Unlock_AdFill, test.empty, type);
        EXPECT_EQ(rewardMultiplier_Unlock_AdFill.Get(), test.counts);
        EXPECT_EQ(multiplier_rewards::ActionWord(rewardMultiplier_Unlock_AdFill), test.action);
    }
}

TEST_F(MultiplierTest, TheWheelPaysEachClaimOnceAlsoWhenThePlayerLeaves) {
    // The two ways of leaving hide the wheel's panel before the payout is reported or during the
    // credit delay. Neither may lose the coins or pay them twice.
    enum class Leaves { never, whileCoinsFly, beforeTheVideoCloses };
    struct Claim {
        Leaves leaves;
        int base, extra;
    };
    // Stopped on the middle sector, worth 5: the player holds the base and gets four times it more.
    const Claim claims[] = {
        {Leaves::never, 120, 480},   {Leaves::whileCoinsFly, 120, 480}, {Leaves::beforeTheVideoCloses, 120, 480},
        {Leaves::never, -40, 0},  // Penalties above the reward: a video never takes coins.
        {Leaves::never, 1200, 4800},
    };
    // Claims so far at multiplier 5. The same card serves all the cases, so its count keeps
    // growing, even for the claim that credits no coins.
    int paid = 0;
    for (const Claim& claim : claims) {
        const char* what = claim.leaves == Leaves::never           ? "stays"
                           : claim.leaves == Leaves::whileCoinsFly ? "leaves while the coins fly"
                                                                   : "leaves before the video closes";
        GetOWScoreMultiplier = static_cast<int>(Kind::wheel);
        Show(claim.base);
        ASSERT_TRUE(Shows(0));
        if (claim.base == 1200) {
            // The offered amount is this showing's, though the pointer rests in the sector where the last showing left
            // it.
            const std::map<int, std::string> offered = {{2, "2400"}, {3, "3600"}, {4, "4800"}, {5, "6000"}};
            // The label offers the full product, such as 5 x 1200 = 6000, although the claim then
            // adds only 4800 to the base already held.
            EXPECT_EQ(Wheel().currentReward->text, offered.at(Wheel().wheel->CurrentMultiplier()));
        }
        // A new showing starts from the first offer again, even though the claim before it ended
        // in the retry state.
        EXPECT_EQ(Wheel().state, MultiplierUpsell::UpsellState::Collect);
        Wheel().wheel->pointer->SetLocalEuler({0, 0, 0});
        Wheel().wheel->Collect();
        EXPECT_EQ(Wheel().multiplier, 5);
        EXPECT_EQ(Wheel().state, MultiplierUpsell::UpsellState::Reward);
        Wheel().StopAllRoutines();  // No video is asked for here; the test pays it.

        const int before = ScoreManager::GetCoinBalance();
        if (claim.leaves == Leaves::beforeTheVideoCloses) offer->rewards[0]->SetActive(false);
        Wheel().VideoPaid(AdType::Rewarded_Video);
        if (claim.leaves == Leaves::whileCoinsFly) offer->rewards[0]->SetActive(false);
        // Runs past the delay after which the coins are credited, so a late or repeated credit
        // would show in the balance.
        RunFor(MultiplierUpsell::kCreditDelay + 1);
        EXPECT_EQ(ScoreManager::GetCoinBalance() - before, claim.extra) << what;
        // Claims are counted by multiplier at index multiplier - 1, so those at 5 are at index 4.
        EXPECT_EQ(Wheel().rewards.at(4), ++paid) << what;
        EXPECT_TRUE(Wheel().isRetry) << what;
        if (claim.leaves == Leaves::never) {
            EXPECT_EQ(Wheel().state, MultiplierUpsell::UpsellState::Retry);
            // After a paid claim a video that does not pay returns to another try, not to the first offer.
            Wheel().VideoUnpaid();
            EXPECT_EQ(Wheel().state, MultiplierUpsell::UpsellState::Retry);
            EXPECT_TRUE(Wheel().retryPanel->IsActiveSelf());
        }
    }
    // All five claims were paid by rewarded videos and none by an interstitial.
    EXPECT_EQ(rewardMultiplier_Unlock_AdFill.Get(), (std::vector<int>{5, 0}));
}

TEST_F(MultiplierTest, TheWheelTakesOnlyAUsableDocumentAndLabelsTheCountsItPays) {
    struct Case {
        const char* document;
        std::vector<std::string> labels;
        size_t claimCounts;  ///< One for each multiplier up to the highest.
    };
    const std::vector<std::string> authored{"x2", "x3", "x5", "x3", "x2"};
    const Case cases[] = {
        {"", authored, 5},
        {"{not json", authored, 5},
        {R"({"rewards":[]})", authored, 5},
        {R"({"rewards":[{"itemId":1000,"count":0}]})", authored, 5},
        {R"({"rewards":[{"count":2},{"count":4},{"count":8},{"count":4},{"count":2}]})",
         {"x2", "x4", "x8", "x4", "x2"},
         8},
        // A shorter list: the sectors past its end pay its last entry.
        {R"({"rewards":[{"count":3},{"count":6}]})", {"x3", "x6", "x6", "x6", "x6"}, 6},
    };
    for (const Case& test : cases) {
        // Stored before the scene is built, as the wheel takes its rewards while the card is set
        // up; a fresh card is built for each document.
        MultiplierData = std::string(test.document);
        LoadScene([this](Object& root) { offer = &BuildRewardMultiplier(theme::Screen(root, "Rewards")); });
        GetOWScoreMultiplier = static_cast<int>(Kind::wheel);
        Show(100);
        MultiplierUpsell& upsell = Wheel();
        std::vector<std::string> labels;
        for (const Ref<ui::Text>& label : upsell.wheel->Self().Require<MultiplierUIHandler>().rewards)
            labels.push_back(label->text);
        EXPECT_EQ(labels, test.labels) << test.document;
        EXPECT_EQ(upsell.rewards.size(), test.claimCounts) << test.document;
        // The stop pays what its sector says.
        upsell.wheel->pointer->SetLocalEuler({0, 0, -60});
        upsell.wheel->Collect();
        EXPECT_EQ("x" + std::to_string(upsell.multiplier), test.labels.back()) << test.document;
    }
}

}  // namespace
