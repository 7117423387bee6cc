#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game_process.h"
#include "hostile_server.h"
#include "services/server/served_folder.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

// The crate, VIP crate and wheel documents and the unlock tables that a hostile server sends: the save holds the
// player's state, not what the server sent, and a table the game cannot use keeps the one in force.
namespace {

using Members = std::map<std::string, std::string>;

/// The shipped remote configuration as our server sends it, with these keys holding these texts.
std::string RemoteConfig(const Members& members) {
    Json config = *Json::Parse(services::ServedFolder(assets::Folder() + "/server").RemoteConfig({}));
    for (const auto& [key, text] : members) config.Set(key, Json(text));
    return config.Dump();
}

/// A crate document of one coin prize, padded by a long prize name to about `bytes`.
std::string PaddedCrate(size_t bytes) {
    return R"({"CrateRewardsCollection":[{"UseProbability":true,"RewardDataList":[{"Type":"COIN","RewardAmount":150,)"
           R"("RewardProbability":100,"RewardName":")" +
           std::string(bytes, 'x') + R"("}]}]})";
}

/// Into the store and onto the wheel, whose spin button is tapped without paying.
const std::string kToTheWheel =
    "hub\ntap store\nuntil scene Store_Android within 10\nwait 1\ndrag strip -600 0\nwait 1\ntap spin_wheel\nwait 8\n";
constexpr size_t kToTheWheelSteps = 8;

Json Answer(const std::string& line) {
    return Json::Parse(line).value_or(Json())["value"];
}

class HostileRemoteTables : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
    }

    /// Runs `script` against a server that sends `members` in its remote configuration; answers the run.
    GameProcess::Result Play(const Members& members, const std::string& script,
                             const std::vector<std::string>& more = {}) {
        const HostileServer server({{"/remote-config", RemoteConfig(members)}});
        std::vector<std::string> options = {"--server", server.BaseUrl(), "--log"};
        options.insert(options.end(), {"--pref", "ftueIntroOver=1", "--pref", "levelstars_Level_1_1=3"});
        options.insert(options.end(), more.begin(), more.end());
        const GameProcess::Result run = game.Run(script, std::nullopt, options);
        EXPECT_FALSE(run.killed);
        return run;
    }

    GameProcess game;
};

TEST_F(HostileRemoteTables, DocumentsOfAMegabyteStayOutOfTheSaveAndTheCoinsOfTheSessionAreKept) {
    // Starts against a server whose documents are nearly a megabyte each, readable or not, then a session that earns
    // coins: the save stays small, and the coins are there at the next start.
    const struct {
        const char* what;
        std::string crate;
    } cases[] = {
        {"readable", PaddedCrate(900'000)},
        {"unreadable", R"({"CrateRewardsCollection":5,"padding":")" + std::string(900'000, 'x') + R"("})"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(game.Data());
        fs::create_directories(game.Data());
        const fs::path save = game.Data() / "preferences.json";
        // Each start a server that sends two other documents of the size, as many as its configuration holds.
        const std::vector<std::pair<const char*, const char*>> starts = {{"vip_crate", "free_crate"},
                                                                         {"spin_wheel_unlock", "openworld_entry_data"}};
        for (size_t start = 0; start < starts.size(); ++start) {
            const auto [first, second] = starts[start];
            const GameProcess::Result run =
                Play({{first, test.crate}, {second, test.crate}}, "hub\nwait 3\nshow stats\n");
            ASSERT_EQ(run.lines.size(), 3u) << run.errors.substr(0, 2000);
            if (start == 0) {
                EXPECT_NE(run.errors.find("free_crate_reward_data was refused"), std::string::npos) << "not logged";
                EXPECT_NE(run.errors.find("vip_crate_reward_data was refused"), std::string::npos) << "not logged";
            }
            std::cout << test.what << ": save after start " << start + 1 << ": " << fs::file_size(save) << " bytes\n";
        }
        EXPECT_LT(fs::file_size(save), 256u << 10) << "the server's documents went into the save";
        const Members last = {{"spin_wheel_unlock", test.crate}, {"openworld_entry_data", test.crate}};
        const GameProcess::Result earned = Play(last, "hub\nwait 3\nset coinbalance 4321\nwait 1\n");
        ASSERT_EQ(earned.lines.size(), 4u);
        const GameProcess::Result after = Play(last, "show prefs\n");
        ASSERT_EQ(after.lines.size(), 1u);
        const Json prefs = Answer(after.lines[0]);
        EXPECT_EQ(prefs["coinbalance"].Int(), 4321) << "the coins of the session were lost";
        EXPECT_EQ(prefs["levelstars_Level_1_1"].Int(), 3);
        EXPECT_FALSE(prefs.Has("vip_crate_reward_data_unreadable"));
        EXPECT_FALSE(prefs.Has("free_crate_reward_data_unreadable"));
        std::cout << test.what << ": save at the end: " << fs::file_size(save) << " bytes\n";
    }
}

TEST_F(HostileRemoteTables, AnUnlockTableWithoutItsKeysLeavesTheWheelLockedAndThePassAsked) {
    // Tables that lack the keys their readers need, or whose keys were renamed: the wheel keeps its price and wait,
    // the entry pass its price in coins.
    const char* tables[] = {
        R"({"data":[]})",
        R"({"data":[{"name":"time","value":0},{"name":"key","value":0}]})",
        R"({"data":[{"key":"time","count":14400},{"key":"ftue_time","count":300},{"key":"skip_time","count":3600}]})",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        fs::remove_all(game.Data());
        fs::create_directories(game.Data());
        const Members members = {{"spin_wheel_unlock", table}, {"openworld_entry_data", table}};
        // One key, short of the wheel's price of two: the wheel in the store must stay locked.
        const GameProcess::Result run = Play(members, kToTheWheel + "show ui\nshow prefs\n",
                                             {"--pref", "keybalance=1", "--pref", "coinbalance=100"});
        ASSERT_EQ(run.lines.size(), kToTheWheelSteps + 2) << run.errors.substr(0, 2000);
        const std::string ui = run.lines.at(kToTheWheelSteps);
        EXPECT_EQ(ui.find(R"("name":"claim")"), std::string::npos) << "the wheel spun for nothing";
        const Json prefs = Answer(run.lines.back());
        EXPECT_NE(prefs["spin_wheel_unlock"].String(), table) << "an unusable table was kept";
        EXPECT_NE(prefs["OpenWorldEntryData"].String(), table) << "an unusable table was kept";
        EXPECT_NE(prefs["is_spinwheel_unlocked"].Int(), 1) << "the wheel was freed";
        EXPECT_EQ(prefs["keybalance"].Int(), 1);
        EXPECT_EQ(prefs["coinbalance"].Int(), 100);
        EXPECT_NE(run.errors.find("spin_wheel_unlock was refused"), std::string::npos) << "the refusal was not logged";
        EXPECT_NE(run.errors.find("OpenWorldEntryData was refused"), std::string::npos) << "the refusal was not logged";
    }
}

/// A plan document whose first row, Red Cycles' plans, pays the least above the most on its weekly plan.
const char* kLeastAboveMost =
    R"({"version":2,"collections":[{"investmentPlansData":[)"
    R"({"amount":500,"min_earning":1000000,"max_earning":10,"min_P":0.45,"max_P":0.55,"max_pr":0.6},)"
    R"({"amount":2000,"min_earning":90,"max_earning":110,"min_P":0.45,"max_P":0.55,"max_pr":0.7}]}]})";

TEST_F(HostileRemoteTables, APlanThatPaysTheLeastAboveTheMostIsRefusedAndTheInvestmentPaysTheAuthoredOne) {
    // A player of 5000 coins invests in Red Cycles' weekly plan against a server that sends the plan: the document is
    // refused and logged, the plan offered and bought is the authored one, and it costs its 500 coins. The frames are
    // measured from the moment the city is loaded, over the document's arrival and the plan's purchase.
    const GameProcess::Result run =
        Play({{"property_investment_data", kLeastAboveMost}},
             "hub\nfreedrive LA\nshow stats\nwait 3\nproperty PI.REDCYCLES.Text\n"
             "until control invest_now within 5\nshow ui\ntap invest_now\nuntil control continue within 3\n"
             "show stats\nshow prefs\n",
             {"--pref", "coinbalance=5000", "--pref", "IsFreeDriveUnlocked=1", "--pref", "property_onBoarding=1"});
    ASSERT_EQ(run.lines.size(), 11u) << run.errors.substr(0, 2000);
    for (const std::string& line : run.lines) EXPECT_TRUE(line.starts_with(R"({"ok":true)")) << line;
    const Json stats = Answer(run.lines[9]);
    std::cout << "stats: " << stats.Dump() << "\n";
    EXPECT_EQ(stats["faults"].Int(-1), 0);
    EXPECT_LE(stats["longest_frame_ms"].Int(), kLongestFrameMs);
    EXPECT_NE(run.errors.find("a plan row's least earning is above its most"), std::string::npos)
        << "the refusal was not logged";
    // The weekly plan earns its authored 750 coins: 120 and 90 by turns over its seven days.
    EXPECT_NE(run.lines[6].find(R"("text":"750")"), std::string::npos) << run.lines[6].substr(0, 3000);
    const Json prefs = Answer(run.lines.back());
    EXPECT_EQ(prefs["coinbalance"].Int(-1), 4500) << "the plan cost other than its price";
    EXPECT_EQ(prefs["levelstars_Level_1_1"].Int(), 3) << "a won lesson was lost";
    std::ifstream file(game.Data() / "InvestmentData.json");
    const Json invested = Json::Parse(std::string{std::istreambuf_iterator<char>(file), {}}).value_or(Json());
    const Json& investment = invested["investments"][0];
    EXPECT_EQ(investment["InvestmentEntityName"].String(), "PI.REDCYCLES.Text") << invested.Dump();
    int earnings = 0;
    for (const Json& day : investment["DailyEarnings"].Items()) earnings += day["amount"].Int();
    EXPECT_EQ(earnings, 750) << "the investment pays other than the authored plan: " << invested.Dump();
}

/// The text that follows `label` on a screen that `show ui` answered, or "" if the screen has no such label.
std::string TextAfter(const Json& ui, const std::string& label) {
    const std::vector<Json>& controls = ui.Items();
    for (size_t index = 0; index + 1 < controls.size(); ++index) {
        if (controls[index]["text"].String() == label) return controls[index + 1]["text"].String();
    }
    return "";
}

/// LA's nearest speed trap, its run 6, starts the car here, facing along the road.
const std::string kSpeedStart = "672.5 4";

TEST_F(HostileRemoteTables, AHostileSpeedPenaltyNeitherPaysNorWrapsAndTheWalletKeepsWhatTheScreenSays) {
    // A speed run from LA's marker against a server that sends the penalty for each hit: three crashes that leave the
    // car on its roof cost three of the car's four lives, then the run is driven from its start and won. A penalty
    // below 0 must not pay for the hits, and three hits of a billion, or of a third of an int and one more, must not
    // wrap round to a gift nor take more than a billion: the screen's total is never above the reward, the wallet
    // moves by that total and stops at 0, and what it holds then, with the stars won before, is there at the next
    // start.
    const struct {
        const char* penalty;
        bool costs;  ///< Whether the hits take anything from the reward.
    } cases[] = {{"1000000000", true}, {"715827883", true}, {"-1000000000", false}};  // 3 x 715827883 > 2^31 - 1.
    constexpr int kCoinsBefore = 1000, kKeysBefore = 3;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.penalty);
        fs::remove_all(game.Data());
        fs::create_directories(game.Data());
        // The stars on the way pay nothing, and the wallet is read again once the crashes are over, before the run
        // is driven: what the city paid on the way there is not the run's.
        const Members members = {
            {"sc_penalty_amount", test.penalty}, {"freedrive_start_coins", "0"}, {"freedrive_end_coins", "1"}};
        const std::vector<std::string> before = {"--pref", Format("coinbalance={0}", kCoinsBefore),
                                                 "--pref", Format("keybalance={0}", kKeysBefore),
                                                 "--pref", "levelstars_Level_1_2=2"};
        std::string crashes;
        for (int crash = 0; crash < 3; ++crash) crashes += "flip\nwait 6\n";
        const GameProcess::Result run =
            Play(members,
                 "hub\nads none\nfreedrive LA\nshow stats\nevent speed 6\nuntil control gas within 30\nexpect near " +
                     kSpeedStart + "\n" + crashes + "show car\nshow prefs\nplace " + kSpeedStart +
                     " 180\ndrive\nuntil control only_next within 10\nshow ui\nshow stats\nshow prefs\n",
                 before);
        ASSERT_EQ(run.lines.size(), 21u) << run.errors.substr(0, 2000);
        for (const std::string& line : run.lines) EXPECT_TRUE(line.starts_with(R"({"ok":true)")) << line.substr(0, 500);
        EXPECT_EQ(Answer(run.lines[13])["health"].Int(), 1) << "the crashes cost no lives";
        EXPECT_EQ(Json::Parse(run.lines[16]).value_or(Json())["result"].String(), "won") << run.lines[16];

        const Json screen = Answer(run.lines[18]);
        const std::optional<int64_t> reward = ParseLong(TextAfter(screen, "Reward"));
        const std::optional<int64_t> total = ParseLong(TextAfter(screen, "Total earned"));
        ASSERT_TRUE(reward && total) << run.lines[18].substr(0, 3000);
        EXPECT_EQ(TextAfter(screen, "Hits"), "x 3") << "the run counted other than its three crashes";
        std::cout << test.penalty << ": reward " << *reward << ", total " << *total << "\n";
        EXPECT_LE(*total, *reward) << "the hits paid the player";
        if (test.costs) {
            EXPECT_LT(*total, *reward) << "the hits cost nothing";
            EXPECT_GE(*total, *reward - 1'000'000'000) << "the penalty went past a billion or wrapped";
        } else {
            EXPECT_EQ(*total, *reward);
        }
        EXPECT_NE(run.errors.find(Format("totalEarnings:{0}\n", *total)), std::string::npos) << "not logged";
        const Json stats = Answer(run.lines[19]);
        std::cout << test.penalty << ": stats " << stats.Dump() << "\n";
        EXPECT_EQ(stats["faults"].Int(-1), 0);
        EXPECT_LE(stats["longest_frame_ms"].Int(), kLongestFrameMs);

        const int64_t ready = Answer(run.lines[14])["coinbalance"].Int(-1);
        EXPECT_GE(ready, kCoinsBefore);
        const Json prefs = Answer(run.lines[20]);
        const int64_t coins = prefs["coinbalance"].Int(-1);
        EXPECT_EQ(coins, std::max<int64_t>(0, ready + *total)) << "the wallet moved by other than the total";
        std::cout << test.penalty << ": wallet " << ready << " before the run, " << coins << " after\n";
        EXPECT_GE(coins, 0);
        EXPECT_LE(coins, ready + *reward) << "the wallet gained more than the reward";
        const GameProcess::Result restart = Play(members, "show prefs\n");
        ASSERT_EQ(restart.lines.size(), 1u) << restart.errors.substr(0, 2000);
        const Json after = Answer(restart.lines[0]);
        EXPECT_EQ(after["coinbalance"].Int(-1), coins) << "the coins were lost at the restart";
        EXPECT_EQ(after["keybalance"].Int(), kKeysBefore);
        EXPECT_EQ(after["levelstars_Level_1_1"].Int(), 3) << "a won lesson was lost";
        EXPECT_EQ(after["levelstars_Level_1_2"].Int(), 2) << "a won lesson was lost";
        EXPECT_EQ(after["SC_event_count_marker"].Int(-1), prefs["SC_event_count_marker"].Int(-2))
            << "the speed run's count was lost";
    }
}

}  // namespace
