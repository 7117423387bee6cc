#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "game_process.h"
#include "support/engine_test.h"

// The game killed at random moments of claiming a crate or a mission set, and started again on the same data folder:
// a claim is paid with its reward in full, once, or not at all, and a crate opened before the kill keeps its prize.
namespace {

constexpr std::string_view kUnlockedPrefix = "CarIsUnlock_";

struct Wallet {
    int coins = 0;
    int blueprints = 0;
    int keys = 0;
    std::set<std::string> cars;
    Json prefs;

    int Changes(const Wallet& before) const {
        int changed = 0;
        changed += coins != before.coins;
        changed += blueprints != before.blueprints;
        changed += keys != before.keys;
        changed += cars != before.cars;
        return changed;
    }
};

class ClaimKills : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
        const char* asked = std::getenv("PARDOVIX_KILL_ROUNDS");
        // Half the rounds of the other kill tests by default, to keep each under a minute; PARDOVIX_KILL_ROUNDS=40
        // gives them all a hundred.
        rounds = asked ? std::max(std::atoi(asked), 1) * 5 / 2 : 50;
    }

    GameProcess::Result Run(const std::string& commands, std::optional<std::chrono::microseconds> killAfter,
                            std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {"--offline", "--pref", "ftueIntroOver=1", "--pref", "levelstars_Level_1_1=3"});
        return game.Run(commands, killAfter, options);
    }

    /// Starts the game again and reads what it holds; it must reach the hub with no fault. Then stores `arm`, the
    /// preferences that the next run starts from, and quits.
    Wallet Restart(const std::map<std::string, std::string>& arm = {}) const {
        std::string commands = "hub\nshow stats\nshow prefs\n";
        for (const auto& [key, value] : arm) commands += Format("set {0} {1}\n", key, value);
        const GameProcess::Result run = Run(commands, std::nullopt);
        EXPECT_EQ(run.status, 0) << run.errors.substr(0, 2000);
        EXPECT_EQ(run.lines.size(), 3u + arm.size());
        if (run.lines.size() < 3) return {};
        EXPECT_EQ(run.lines[0], R"({"ok":true})") << "the game did not reach the hub again";
        const std::optional<Json> stats = Json::Parse(run.lines[1]);
        EXPECT_TRUE(stats && (*stats)["value"]["faults"].Int(-1) == 0) << run.lines[1];
        const std::optional<Json> prefs = Json::Parse(run.lines[2]);
        EXPECT_TRUE(prefs && (*prefs)["value"].IsObject()) << run.lines[2];
        if (!prefs) return {};
        Wallet held;
        held.prefs = (*prefs)["value"];
        held.coins = held.prefs["coinbalance"].Int(-1);
        held.blueprints = held.prefs["blueprintbalance"].Int(-1);
        held.keys = held.prefs["keybalance"].Int(-1);
        for (const auto& [key, value] : held.prefs.Members()) {
            if (key.starts_with(kUnlockedPrefix) && value.Int() == 1)
                held.cars.insert(key.substr(kUnlockedPrefix.size()));
        }
        return held;
    }

    GameProcess game;
    int rounds = 50;
};

/// What a stored crate prize gives: its kind and amount.
struct Prize {
    int type = -1;
    int amount = 0;
    std::string car;
};
std::optional<Prize> ReadPrize(const Json& prefs, const char* key) {
    const std::string text = prefs[key].String();
    if (text.empty()) return std::nullopt;
    const std::optional<Json> stored = Json::Parse(text);
    if (!stored) return std::nullopt;
    return Prize{(*stored)["Type"].Int(-1), (*stored)["RewardAmount"].Int(), (*stored)["RewardName"].String()};
}

TEST_F(ClaimKills, AKillAtAnyMomentOfOpeningACrateGivesItsPrizeOnceOrKeepsItForTheNextStart) {
    Random random(2031);
    // A free crate opened and collected, unkilled: on a quiet machine that takes about a second.
    const double stretch =
        Stretch(Run("hub\nads none\ntap store\nuntil scene Store_Android within 10\ntap free\nwait 0.5\ntap open_free\n"
                    "until control collect within 12\ntap collect\nwait 2\n",
                    std::nullopt, {"--pref", R"(freeCrateClaimedTime="0")", "--pref", "freeCrateNoAdsWatched=0"}),
                std::chrono::milliseconds(1000));
    Run("hub\n", std::nullopt, {"--pref", "coinbalance=1000"});
    Wallet before = Restart();
    ASSERT_FALSE(HasFailure());
    int killed = 0, opened = 0, keptAcross = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool vip = random.Chance(0.4f);
        // The crate is made ready afresh: the free one's timer run out and no video owed, the VIP one's levels done.
        // Collecting it sometimes doubles it after a video.
        const bool doubled = !vip && random.Chance(0.3f);
        std::vector<std::string> options = {"--pref", R"(freeCrateClaimedTime="0")",
                                            "--pref", "freeCrateNoAdsWatched=0",
                                            "--pref", "vipCrateUnlockByCount=5"};
        const std::string name = vip ? "vip" : "free";
        // A car is collected by driving it later; anything else by collecting it, or by doubling it after a video.
        std::string commands =
            Format("hub\n{0}tap store\nuntil scene Store_Android within 10\ntap free\nwait 0.5\ntap open_{1}\n",
                   doubled ? "online on\nads fill\n" : "ads none\n", name);
        if (vip) {
            commands += "wait 9\ntap collect\ntap drive_later\nwait 2\n";
        } else if (doubled) {
            commands +=
                "until control double_it within 12\ntap double_it\nuntil control close within 8\ntap close\nwait 3\n";
        } else {
            commands += "until control collect within 12\ntap collect\nwait 2\n";
        }
        // The whole run takes under a second on a quiet machine.
        const auto moment = std::chrono::microseconds(static_cast<int64_t>(random.Range(10'000, 900'000) * stretch));
        SCOPED_TRACE(Format("round {0}: {1} crate killed {2} ms in", round, name, moment.count() / 1000));
        const GameProcess::Result run = Run(commands, moment, options);
        killed += run.killed;
        const Wallet after = Restart();
        if (HasFailure()) return;

        const char* countKey = vip ? "vipCrateOpenCount" : "freeCrateOpenCount";
        const char* pendingKey = vip ? "vipCratePendingReward" : "freeCratePendingReward";
        const int count = after.prefs[countKey].Int() - before.prefs[countKey].Int();
        const std::optional<Prize> shown = ReadPrize(before.prefs, pendingKey);
        ASSERT_TRUE(count == 0 || count == 1) << count << " crates opened in one run";
        // The other crate is untouched.
        const char* otherCount = vip ? "freeCrateOpenCount" : "vipCrateOpenCount";
        EXPECT_EQ(after.prefs[otherCount].Int(), before.prefs[otherCount].Int());
        if (count == 0) {
            EXPECT_EQ(after.Changes(before), 0) << "a crate that was not collected paid something";
            // A prize drawn before the kill is kept for the next start, not drawn again.
            if (shown) {
                const std::optional<Prize> still = ReadPrize(after.prefs, pendingKey);
                EXPECT_TRUE(still && still->type == shown->type && still->amount == shown->amount &&
                            still->car == shown->car)
                    << "the prize shown before the kill changed";
                ++keptAcross;
            }
        } else {
            ++opened;
            EXPECT_FALSE(ReadPrize(after.prefs, pendingKey)) << "a collected prize is still owed";
            EXPECT_EQ(after.Changes(before), 1) << "one crate paid more than one kind of thing";
            for (const std::string& car : before.cars) EXPECT_TRUE(after.cars.contains(car)) << car << " was lost";
            EXPECT_GE(after.coins, before.coins);
            EXPECT_GE(after.blueprints, before.blueprints);
            EXPECT_GE(after.keys, before.keys);
            EXPECT_LE(after.cars.size(), before.cars.size() + 1);
            if (shown) {
                const int gained =
                    (after.coins - before.coins) + (after.blueprints - before.blueprints) + (after.keys - before.keys);
                // A car is given once; an amount once or, after the video, twice.
                if (!shown->car.empty() && after.cars.size() > before.cars.size()) {
                    EXPECT_TRUE(after.cars.contains(shown->car)) << "another car than the prize shown was given";
                } else {
                    EXPECT_TRUE(gained == shown->amount || gained == 2 * shown->amount)
                        << "the prize shown was " << shown->amount << " but " << gained << " was paid";
                }
            }
        }
        if (HasFailure()) return;
        before = after;
    }
    std::printf("%d rounds, %d ended by the kill, %d crates collected, %d prizes kept over a kill, moments x%.1f\n",
                rounds, killed, opened, keptAcross, stretch);
    if (rounds >= 20) {
        EXPECT_GT(opened, 0) << "no crate was ever collected, so none was tested";
        EXPECT_GT(killed, rounds / 2) << "the kills came after the claiming, so they tested little";
    }
}

TEST_F(ClaimKills, AKillAtAnyMomentOfClaimingAMissionSetPaysItOnceOrNotAtAll) {
    constexpr int kReward = 500;  // The first set's coins in the built-in mission table.
    Random random(2033);
    // Each run finds the first set done and not yet claimed, the second not started, and claims the first from the
    // hub's list. That is stored, by a run that ends by itself, before each run that is killed.
    const std::map<std::string, std::string> arm = {{"StartFirstMissionSet", "2"},
                                                    {"missionSetStatus_set_first_steps", "4"},
                                                    {"missionSetStatus_set_sign_reader", "1"},
                                                    {"set_first_steps_win_count", "2"},
                                                    {"set_first_steps_win_complete", "1"},
                                                    {"set_first_steps_belt_count", "2"},
                                                    {"set_first_steps_belt_complete", "1"}};
    Run("hub\n", std::nullopt, {"--pref", "coinbalance=0"});
    Restart(arm);
    // A set claimed and collected, unkilled: on a quiet machine that takes half a second.
    const double stretch = Stretch(Run("hub\nads none\ntap missions\nuntil control claim within 5\ntap claim\n"
                                       "until control collect within 5\ntap collect\nwait 2\n",
                                       std::nullopt),
                                   std::chrono::milliseconds(500));
    Wallet before = Restart(arm);
    ASSERT_FALSE(HasFailure());
    int killed = 0, claims = 0, doubles = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool doubled = random.Chance(0.4f);
        std::string commands =
            Format("hub\n{0}tap missions\nuntil control claim within 5\ntap claim\nuntil control collect within 5\n",
                   doubled ? "online on\nads fill\n" : "ads none\n");
        commands +=
            doubled ? "tap claim_double\nuntil control close within 8\ntap close\nwait 2\n" : "tap collect\nwait 2\n";
        // The whole run takes half a second on a quiet machine, and the claim comes early in it.
        const auto moment = std::chrono::microseconds(static_cast<int64_t>(random.Range(10'000, 400'000) * stretch));
        SCOPED_TRACE(Format("round {0}: mission claim killed {1} ms in", round, moment.count() / 1000));
        killed += Run(commands, moment).killed;
        const Wallet after = Restart(arm);
        if (HasFailure()) return;

        const int status = after.prefs["missionSetStatus_set_first_steps"].Int();
        const int gained = after.coins - before.coins;
        if (status == 5) {
            EXPECT_TRUE(gained == kReward || gained == 2 * kReward) << "a claimed set paid " << gained;
            EXPECT_EQ(after.prefs["missionSetStatus_set_sign_reader"].Int(), 2) << "the next set did not start";
            ++claims;
            doubles += gained == 2 * kReward;
        } else {
            EXPECT_EQ(status, 4) << "the set is neither claimed nor claimable";
            EXPECT_EQ(gained, 0) << "a set that is still to claim paid";
        }
        EXPECT_EQ(after.blueprints, before.blueprints);
        EXPECT_EQ(after.keys, before.keys);
        EXPECT_EQ(after.cars, before.cars);
        if (HasFailure()) return;
        before = after;
    }
    std::printf("%d rounds, %d ended by the kill, %d claims paid (%d doubled), moments x%.1f\n", rounds, killed, claims,
                doubles, stretch);
    if (rounds >= 20) {
        EXPECT_GT(claims, 0) << "no set was ever claimed, so none was tested";
        EXPECT_GT(killed, rounds / 2) << "the kills came after the claiming, so they tested little";
    }
}

}  // namespace
