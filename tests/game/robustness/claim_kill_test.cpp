#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "game_process.h"
#include "support/engine_test.h"

// The game killed at every moment of claiming a crate or a mission set, and started again on the same data folder: a
// claim is paid with its reward in full, once, or not at all, and a crate opened before the kill keeps its prize.
//
// What a kill leaves is what was on the disk then, and that changes only when the save or its copy is put in place.
// So the kills fall right before and right after those moments, from the one right before the claim's first write
// lands to the one after which the save and its copy both hold it all; each kind of run takes them in turn, so that
// every one of them comes, however loaded the machine is.
namespace {

constexpr std::string_view kUnlockedPrefix = "CarIsUnlock_";
const std::vector<std::string> kSaveFiles = {"preferences.json", "preferences.copy.json"};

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

    static std::vector<std::string> Options(std::vector<std::string> options) {
        options.insert(options.begin(), {"--offline", "--pref", "ftueIntroOver=1", "--pref", "levelstars_Level_1_1=3"});
        return options;
    }

    GameProcess::Result Run(const std::string& commands, std::vector<std::string> options = {}) const {
        return game.Run(commands, std::nullopt, Options(std::move(options)));
    }

    /// The save file of this name in the data folder as it is now; null when it cannot be read.
    Json Saved(const std::string& name) const {
        std::ifstream file(game.Data() / name);
        std::stringstream text;
        text << file.rdbuf();
        return Json::Parse(text.str()).value_or(Json());
    }

    /// How far the claim has come in a save file: 0 for nothing of it yet, and one more for each of its writes.
    using Stage = std::function<int(const Json& saved)>;

    /// Plays `commands` and kills the run at the `nth` moment of the claim, counted from 0, or at the moment the save
    /// and its copy both hold the claim to its `last` stage, if that comes first. The claim's moments are those right
    /// before and right after each time the save or its copy is put in place, from the one right before its first
    /// write lands on. Answers how far the claim had come in the save and its copy at the kill, as "1/0", with the
    /// stage of a save file written in full and not yet in place, as "1/0 (1 coming)"; an empty text if the run was
    /// not killed.
    std::string KillAt(const std::string& commands, const std::vector<std::string>& options, const Stage& stage,
                       int last, int nth) const {
        int seen = -1;
        std::string where;
        const auto now = [&] {
            const auto [main, copy, coming] = StageAt(stage);
            if (seen < 0 && std::max({main, copy, coming}) == 0) return false;
            if (++seen < nth && (main < last || copy < last)) return false;
            where = Format("{0}/{1}", main, copy);
            if (coming >= 0) where += Format(" ({0} coming)", coming);
            return true;
        };
        const GameProcess::Moment moment{.files = kSaveFiles, .now = now, .alsoBefore = true};
        return game.Run(commands, moment, std::chrono::seconds(60), Options(options)).killed ? where : "";
    }

    /// How far the claim has come in the save and in its copy, and in a save file written in full and not yet in
    /// place, or -1 without one.
    std::tuple<int, int, int> StageAt(const Stage& stage) const {
        int coming = -1;
        for (const std::string& name : kSaveFiles) {
            if (std::filesystem::exists(game.Data() / (name + ".tmp"))) coming = stage(Saved(name + ".tmp"));
        }
        return {stage(Saved(kSaveFiles[0])), stage(Saved(kSaveFiles[1])), coming};
    }

    /// Starts the game again and reads what it holds; it must reach the hub with no fault. Then stores `arm`, the
    /// preferences that the next run starts from, and quits.
    Wallet Restart(const std::map<std::string, std::string>& arm = {}) const {
        std::string commands = "hub\nshow stats\nshow prefs\n";
        for (const auto& [key, value] : arm) commands += Format("set {0} {1}\n", key, value);
        const GameProcess::Result run = Run(commands);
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
    enum class Kind { Free, Doubled, Vip };
    // The crate is made ready afresh: the free one's timer run out and no video owed, the VIP one's levels done, as
    // many as it asks after its first three.
    const std::vector<std::string> options = {"--pref", R"(freeCrateClaimedTime="0")",
                                              "--pref", "freeCrateNoAdsWatched=0",
                                              "--pref", "vipCrateUnlockByCount=10"};
    const auto commandsOf = [](Kind kind) {
        // A car is collected by driving it later; anything else by collecting it, or by doubling it after a video.
        std::string commands =
            Format("hub\n{0}tap store\nuntil scene Store_Android within 10\ntap free\nwait 0.5\ntap open_{1}\n",
                   kind == Kind::Doubled ? "online on\nads fill\n" : "ads none\n", kind == Kind::Vip ? "vip" : "free");
        if (kind == Kind::Vip) return commands + "wait 9\ntap collect\ntap drive_later\nwait 2\n";
        if (kind == Kind::Doubled)
            return commands + "until control double_it within 12\ntap double_it\n" +
                   "until control close within 8\ntap close\nwait 3\n";
        return commands + "until control collect within 12\ntap collect\nwait 2\n";
    };
    // 1 once the save holds the prize drawn on opening the crate, 2 once it holds the crate collected.
    const auto stageOf = [](Kind kind, const Json& from) -> Stage {
        const char* countKey = kind == Kind::Vip ? "vipCrateOpenCount" : "freeCrateOpenCount";
        const char* pendingKey = kind == Kind::Vip ? "vipCratePendingReward" : "freeCratePendingReward";
        return [=, kept = from[pendingKey].String(), count = from[countKey].Int()](const Json& saved) {
            if (saved[countKey].Int() > count) return 2;
            const std::string pending = saved[pendingKey].String();
            return !pending.empty() && pending != kept ? 1 : 0;
        };
    };
    Run("hub\n", {"--pref", "coinbalance=1000"});
    // Two writes, the prize drawn and the crate collected, each of the save and of its copy, each with a moment right
    // before it and one right after: a crate whose prize was kept from a run before takes the second half only.
    constexpr int kMoments = 8;
    std::map<Kind, int> next;
    Wallet before = Restart();
    ASSERT_FALSE(HasFailure());
    int killed = 0, opened = 0, keptAcross = 0;
    std::map<std::string, int> stages;  // Kills by how far the claim had come in the save and its copy.
    for (int round = 0; round < rounds; ++round) {
        const bool vip = random.Chance(0.4f);
        // Collecting it sometimes doubles it after a video.
        const bool doubled = !vip && random.Chance(0.3f);
        const Kind kind = vip ? Kind::Vip : doubled ? Kind::Doubled : Kind::Free;
        const std::string name = vip ? "vip" : "free";
        const int nth = next[kind]++ % kMoments;
        SCOPED_TRACE(Format("round {0}: {1} crate killed at moment {2} of the claim", round, name, nth));
        const std::string where = KillAt(commandsOf(kind), options, stageOf(kind, before.prefs), 2, nth);
        if (!where.empty()) {
            ++killed;
            ++stages[where];
        }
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
    std::printf(
        "%d rounds, %d ended by the kill, %d crates collected, %d prizes kept over a kill; kills by stage of "
        "the save/its copy (0 nothing of the crate, 1 its prize drawn, 2 collected):",
        rounds, killed, opened, keptAcross);
    for (const auto& [where, count] : stages) std::printf(" %s x%d", where.c_str(), count);
    std::printf("\n");
    if (rounds >= 20) {
        EXPECT_GT(opened, 0) << "no crate was ever collected, so none was tested";
        EXPECT_GT(killed, rounds / 2) << "the runs ended before their moment, so the kills tested little";
        // Right before the crate's first write lands, between its writes, with the crate collected in the save but
        // not yet in its copy, and after it all.
        const auto killedAt = [&](std::initializer_list<std::string_view> starts) {
            return std::ranges::any_of(stages, [&](const auto& kills) {
                return std::ranges::any_of(starts,
                                           [&](std::string_view start) { return kills.first.starts_with(start); });
            });
        };
        EXPECT_TRUE(killedAt({"0/0 ("})) << "no kill came right before the crate's first write";
        EXPECT_TRUE(killedAt({"1/"})) << "no kill came between the prize drawn and the crate collected";
        EXPECT_TRUE(killedAt({"2/0", "2/1"})) << "no kill came with the crate collected in the save but not its copy";
        EXPECT_TRUE(killedAt({"2/2"})) << "no kill came after the crate's writes";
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
    const auto commandsOf = [](bool doubled) {
        return Format(
            "hub\n{0}tap missions\nuntil control claim within 5\ntap claim\nuntil control collect within 5\n{1}",
            doubled ? "online on\nads fill\n" : "ads none\n",
            doubled ? "tap claim_double\nuntil control close within 8\ntap close\nwait 2\n" : "tap collect\nwait 2\n");
    };
    // The claim is one write: the set claimed, its coins paid and the next set started.
    const Stage stage = [](const Json& saved) { return saved["missionSetStatus_set_first_steps"].Int() == 5 ? 1 : 0; };
    // The write of the save and that of its copy, each with a moment right before it and one right after.
    constexpr int kMoments = 4;
    std::map<bool, int> next;
    Run("hub\n", {"--pref", "coinbalance=0"});
    Wallet before = Restart(arm);
    ASSERT_FALSE(HasFailure());
    int killed = 0, claims = 0, doubles = 0;
    std::map<std::string, int> stages;  // Kills by how far the claim had come in the save and its copy.
    for (int round = 0; round < rounds; ++round) {
        const bool doubled = random.Chance(0.4f);
        const int nth = next[doubled]++ % kMoments;
        SCOPED_TRACE(Format("round {0}: mission claim killed at moment {1} of the claim", round, nth));
        const std::string where = KillAt(commandsOf(doubled), {}, stage, 1, nth);
        if (!where.empty()) {
            ++killed;
            ++stages[where];
        }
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
    std::printf(
        "%d rounds, %d ended by the kill, %d claims paid (%d doubled); kills by stage of the save/its copy (0 "
        "unclaimed, 1 claimed):",
        rounds, killed, claims, doubles);
    for (const auto& [where, count] : stages) std::printf(" %s x%d", where.c_str(), count);
    std::printf("\n");
    if (rounds >= 20) {
        EXPECT_GT(claims, 0) << "no set was ever claimed, so none was tested";
        EXPECT_GT(killed, rounds / 2) << "the runs ended before their moment, so the kills tested little";
        // Right before the claim's write lands, between its writes of the save and of the copy, after both.
        for (const char* both : {"0/0 (1 coming)", "1/0", "1/0 (1 coming)", "1/1"})
            EXPECT_TRUE(stages.contains(both)) << "no kill came with the save and its copy at " << both;
    }
}

}  // namespace
