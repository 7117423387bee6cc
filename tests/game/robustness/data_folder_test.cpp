/*
 * Plays the real game in a child process on a data folder and checks what a spoilt, oversized,
 * link-strewn or renamed folder leaves of the player's progress. The fixture has the game write a
 * first save and keeps it parsed, as the base for documents that tests alter. A test then changes
 * files, starts runs with commands, and judges them by the printed store, standard error and the
 * files left behind. State passes from run to run through the data folder, so a second run shows
 * what a restart loads.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "game_process.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCar = "CarIsUnlock_hm_mus_001";
constexpr std::string_view kStars = "levelstars_Level_1_1";
/// The save's cap, as the settings file names it.
constexpr size_t kCap = 4 << 20;

// A file that is missing or cannot be opened reads as an empty string, so a lost save shows up as
// a failed expectation and not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The regular files of a folder, by name, with what they hold.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Keys are relative to the folder, so snapshots taken at different times compare entry by
        // entry. Folders themselves leave no entry.
        if (entry.is_regular_file()) contents[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
    }
    return contents;
}

/// A data folder that holds a player's progress: coins, a car bought and a lesson won.
class DataFolder : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
        const GameProcess::Result seeded = Run(
            "hub\n",
            {"--pref", "coinbalance=3855", "--pref", std::string(kCar) + "=1", "--pref", std::string(kStars) + "=3"});
        ASSERT_EQ(seeded.status, 0);
        good = Json::Parse(ReadFile(Main())).value_or(Json());
        ASSERT_EQ(good["coinbalance"].Int(), 3855);
    }

    fs::path Main() const { return game.Data() / "preferences.json"; }
    fs::path Copy() const { return game.Data() / "preferences.copy.json"; }

    // With the same text in both files, neither copy holds a sounder value to fall back on.
    void WriteBoth(std::string_view text) const {
        WriteFile(Main(), text);
        WriteFile(Copy(), text);
    }

    std::vector<std::string> Damaged() const {
        std::vector<std::string> damaged;
        for (const auto& entry : fs::directory_iterator(game.Data())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                damaged.push_back(entry.path().filename());
        }
        return damaged;
    }

    GameProcess::Result Run(const std::string& commands, std::vector<std::string> options = {},
                            std::optional<std::chrono::microseconds> killAfter = std::nullopt) const {
        // The common options go in front, so a test's own `--pref` pairs come after them on the
        // command line.
        options.insert(options.begin(), {"--offline", "--pref", "ftueIntroOver=1"});
        return game.Run(commands, killAfter, options);
    }

    /// The store as a run's last answer, "show prefs", shows it.
    static Json Shown(const GameProcess::Result& run) {
        // The commands must end with "show prefs", since just the last line is parsed.
        return run.lines.empty() ? Json() : Json::Parse(run.lines.back()).value_or(Json())["value"];
    }

    static void ExpectProgress(const Json& prefs, int coins = 3855) {
        EXPECT_EQ(prefs["coinbalance"].Int(), coins) << "the coins were lost";
        EXPECT_EQ(prefs[kCar].Int(), 1) << "the car was lost";
        EXPECT_EQ(prefs[kStars].Int(), 3) << "the won lesson was lost";
    }

    // The test framework builds a new fixture for each test, and this constructor empties its
    // folder, so no test starts with files of the one before.
    GameProcess game;
    Json good;
};

}  // namespace

TEST_F(DataFolder, AValueBadInBothCopiesCostsOnlyItselfAndAnUnknownKeyIsWrittenBackAsItWas) {
    struct Case {
        std::string key, value;
        bool known;  ///< A key the game relies on: it reads as its default, and the log names it.
    };
    const Case cases[] = {
        {"blueprintbalance", R"("abc")", true},
        {"keybalance", "1e10", true},
        {"levelstars_Level_1_2", R"("three")", true},
        {"CarIsUnlock_hm_mus_002", "2", true},
        // As a later version of the game might leave them.
        {"laterFlag", "true", false},
        {"laterTable", R"({"rows": [1, 2, null]})", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0} = {1} in both copies", each.key, each.value));
        for (const std::string& name : Damaged()) fs::remove(game.Data() / name);
        // Starting again from `good` keeps each case to one altered key, and a probe saved in an
        // earlier case cannot pass for this run's write.
        Json spoilt = good;
        spoilt.Set(each.key, Json::Parse(each.value).value());
        WriteBoth(spoilt.Dump(1));

        const GameProcess::Result run = Run("hub\nset probe 1\nwait 1\nshow prefs\n", {"--log"});
        ASSERT_EQ(run.status, 0) << Join(run.lines, "\n");
        ExpectProgress(Shown(run));
        EXPECT_TRUE(Damaged().empty()) << "one bad value set the save aside";
        // Checked both ways: a known key must be named in the log and an unknown one must not. The
        // quotes keep a key from matching inside a longer name.
        EXPECT_EQ(run.errors.find(Format("\"{0}\"", each.key)) != std::string::npos, each.known) << run.errors;

        const Json written = Json::Parse(ReadFile(Main())).value_or(Json());
        ExpectProgress(written);
        EXPECT_EQ(written["probe"].Int(), 1) << "the save was not written";
        if (each.known) {
            EXPECT_NE(written[each.key], spoilt[each.key]) << "the bad value was written back";
        } else {
            EXPECT_EQ(written[each.key], spoilt[each.key]) << "the unknown key was not written back as it was";
        }
        if (HasFailure()) return;
    }
}

TEST_F(DataFolder, ASaveThatWouldPassItsCapStillKeepsTheSessionsCoins) {
    // A large document under a key the game does not rely on, within the cap until the session adds to it.
    Json stored = good;
    // This leaves the file about 20'000 bytes under the cap of 4'194'304. The session adds 60'000
    // and so passes it by about 40'000, which dropping this one document more than makes up for.
    stored.Set("serverDocument", std::string(kCap - good.Dump(1).size() - 20'000, 'd'));
    WriteBoth(stored.Dump(1));
    ASSERT_LT(fs::file_size(Main()), kCap);

    const GameProcess::Result session = Run(
        Format("hub\nset coinbalance 9999\nset otherDocument \"{0}\"\nwait 1\n", std::string(60'000, 'o')), {"--log"});
    ASSERT_EQ(session.status, 0) << Join(session.lines, "\n");
    EXPECT_NE(session.errors.find("without serverDocument"), std::string::npos) << "what gave way was not logged";
    EXPECT_LE(fs::file_size(Main()), kCap);

    // A fresh run has to load the coins from disk, so this proves more than the first session's
    // memory would.
    const GameProcess::Result next = Run("show prefs\n");
    ASSERT_EQ(next.status, 0);
    ExpectProgress(Shown(next), 9999);
    EXPECT_EQ(Shown(next)["otherDocument"].String().size(), 60'000u) << "more gave way than the cap asked";
    EXPECT_TRUE(Damaged().empty());
}

TEST_F(DataFolder, LinksPlantedInTheDataFolderAreNeverWrittenThrough) {
    const fs::path outside = game.Data().parent_path() / "outside";
    fs::create_directories(outside);
    const char* planted[] = {"analytics.jsonl", "preferences.json.tmp", "purchases.json.tmp"};
    for (const char* name : planted) {
        WriteFile(outside / name, "untouched\n");
        // The name must be free first, as create_symlink fails on an existing entry. Removing a
        // name that is not there does no harm.
        fs::remove(game.Data() / name);
        fs::create_symlink(outside / name, game.Data() / name);
    }
    // A save, events for the log and a paid coin pack for the ledger.
    const GameProcess::Result run =
        Run("hub\nset coinbalance 4000\nwait 1\ntap store\nuntil control buy_budget within 10\ntap buy_budget\nwait "
            "0.2\ntap ok\nwait 1\nshow prefs\n");
    ASSERT_EQ(run.status, 0) << Join(run.lines, "\n");
    EXPECT_GT(Shown(run)["coinbalance"].Int(), 4000) << "the pack was not bought: " << Join(run.lines, "\n");

    for (const char* name : planted) {
        EXPECT_EQ(ReadFile(outside / name), "untouched\n") << name << ": a file outside the data folder was written";
    }
    for (const char* name : {"analytics.jsonl", "preferences.json", "purchases.json"}) {
        // symlink_status looks at the entry itself. Plain is_regular_file would follow a link and
        // accept it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.Data() / name))) << name;
    }
    EXPECT_NE(ReadFile(game.Data() / "analytics.jsonl").find('{'), std::string::npos) << "nothing was logged";
    const GameProcess::Result next = Run("show prefs\n");
    EXPECT_EQ(Shown(next)["coinbalance"].Int(), Shown(run)["coinbalance"].Int());
}

TEST_F(DataFolder, AFolderRenamedWhileTheGameRunsKeepsItsWritesAndTheNewOneIsLeftAlone) {
    GameProcess::Result first;
    // Run blocks until its child ends, so it needs a thread of its own. `first` may be read only
    // after the join.
    std::thread playing([&] { first = Run("hub\nmonkey 100000\n", {}, std::chrono::seconds(15)); });
    // The first copy has opened the folder once it has written its first save.
    const fs::file_time_type before = fs::last_write_time(Main());
    // Gives up after 150 looks of 100 ms, the same 15 seconds the first run is given.
    for (int look = 0; look < 150 && fs::last_write_time(Main()) == before; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const fs::path moved = game.Data().parent_path() / "moved";
    // A rename moves the folder itself, so a process that holds it open stays with it, while the
    // old path is free to name a new folder.
    fs::rename(game.Data(), moved);
    fs::create_directory(game.Data());
    const GameProcess::Result second = Run("hub\nset coinbalance 4321\nwait 1\n");
    EXPECT_EQ(second.status, 0) << "the second copy could not start on the new folder: " << second.errors;
    // Both snapshots come after the second run has ended and before the join, so the checks below
    // cover what the first copy does in the rest of its time.
    const std::map<std::string, std::string> secondLeft = Contents(game.Data());
    const auto firstWrote = fs::last_write_time(moved / "preferences.json");
    playing.join();

    EXPECT_TRUE(first.killed) << "the first copy ended before the rename was tried";
    EXPECT_EQ(Json::Parse(ReadFile(Main())).value_or(Json())["coinbalance"].Int(), 4321);
    EXPECT_EQ(Contents(game.Data()), secondLeft) << "the first copy wrote into the folder now at its old path";
    // It went on saving into its own folder.
    EXPECT_GT(fs::last_write_time(moved / "preferences.json"), firstWrote);
    EXPECT_TRUE(Json::Parse(ReadFile(moved / "preferences.json")).value_or(Json()).Has("coinbalance"));
}
