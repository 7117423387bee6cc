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

}  // namespace
