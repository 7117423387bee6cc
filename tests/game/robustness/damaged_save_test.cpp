#include <filesystem>
#include <fstream>
#include <functional>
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
/// The most memory a spoilt save may make the game hold.
constexpr int kMostMegabytes = 400 * kSanitized;
/// What a spoilt save may add to the start of the game, on its main thread.
constexpr std::chrono::milliseconds kLongestFreeze{kLongestFrameMs};

/// The player's progress before the save is spoilt: coins, a car bought and a lesson won.
const std::vector<std::string> kProgress = {"--pref", "coinbalance=3855",        "--pref", std::string(kCar) + "=1",
                                            "--pref", std::string(kStars) + "=3"};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The good save with one member changed, the value written as it stands.
std::string WithMember(const Json& good, std::string_view key, std::string_view value) {
    Json changed = good;
    changed.Set(key, Json("@"));
    std::string text = changed.Dump(1);
    const size_t at = text.find(Format("\"{0}\": \"@\"", key));
    return text.replace(at, key.size() + 7, Format("\"{0}\": {1}", key, value));
}

std::string Without(const Json& good, std::string_view key) {
    Json changed = good;
    changed.Remove(key);
    return changed.Dump(1);
}

/// The good save's members, and then `extra` more, as one object.
std::string WithMembers(const Json& good, int times, const std::function<std::string(int)>& extra, int count) {
    std::string text = "{";
    for (int time = 0; time < times; ++time) {
        for (const auto& [key, value] : good.Members()) text += Json(key).Dump() + ":" + value.Dump() + ",";
    }
    for (int number = 0; number < count; ++number) text += extra(number) + ",";
    text.back() = '}';
    return text;
}

/// A data folder that holds a player's progress, spoilt in each way a disk, a tool or a hand spoils it.
class DamagedSave : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
        std::vector<std::string> options = kProgress;
        const GameProcess::Result seeded = Run("hub\n", options);
        ASSERT_EQ(seeded.status, 0);
        goodText = ReadFile(Main());
        ASSERT_EQ(ReadFile(Copy()), goodText);
        good = Json::Parse(goodText).value();
        ASSERT_EQ(good["coinbalance"].Int(), 3855);
        ASSERT_EQ(good[kCar].Int(), 1);
    }

    fs::path Main() const { return game.Data() / "preferences.json"; }
    fs::path Copy() const { return game.Data() / "preferences.copy.json"; }

    /// The damaged files in the data folder, by name, with what they hold.
    std::map<std::string, std::string> Damaged() const {
        std::map<std::string, std::string> damaged;
        for (const auto& entry : fs::directory_iterator(game.Data())) {
            const std::string name = entry.path().filename();
            if (name.find(".damaged-") != name.npos) damaged[name] = ReadFile(entry.path());
        }
        return damaged;
    }

    void Restore() const {
        for (const auto& [name, text] : Damaged()) fs::remove(game.Data() / name);
        WriteFile(Main(), goodText);
        WriteFile(Copy(), goodText);
    }

    GameProcess::Result Run(const std::string& commands, std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {"--offline", "--pref", "ftueIntroOver=1"});
        return game.Run(commands, std::nullopt, options);
    }

    /// The least work of a few starts after `spoil`: the processor time the game takes to answer, which a loaded
    /// machine stretches far less than the time on the clock.
    std::chrono::milliseconds FastestStart(const std::function<void()>& spoil) const {
        std::chrono::milliseconds fastest = std::chrono::hours(1);
        for (int start = 0; start < 3; ++start) {
            Restore();
            spoil();
            fastest = std::min(fastest, Run("show stats\n").firstAnswerCpu);
        }
        EXPECT_GT(fastest.count(), 0) << "the start's processor time could not be read";
        return fastest;
    }
    std::chrono::milliseconds NormalStart() const {
        return FastestStart([] {});
    }

    /// Starts the game on the folder as it is: it must reach the hub with the progress of the good save, at once,
    /// in little memory and with no fault.
    Json StartAndCheck(std::chrono::milliseconds normalStart, const std::function<void()>& spoil) const {
        EXPECT_LE(FastestStart(spoil), normalStart + kLongestFreeze) << "the save froze the start";
        Restore();
        spoil();
        const GameProcess::Result run = Run("show stats\nhub\nshow stats\nshow prefs\n");
        EXPECT_EQ(run.status, 0);
        if (run.lines.size() != 4) {
            ADD_FAILURE() << "it answered " << run.lines.size() << " lines: " << Join(run.lines, "\n");
            return {};
        }
        EXPECT_EQ(run.lines[1], R"({"ok":true})") << "it did not reach the hub";
        for (const std::string& line : {run.lines[0], run.lines[2]}) {
            const Json stats = Json::Parse(line).value_or(Json());
            EXPECT_EQ(stats["value"]["faults"].Int(-1), 0) << line;
            EXPECT_LT(stats["value"]["rss_mb"].Int(10000), kMostMegabytes) << line;
            EXPECT_LT(stats["value"]["peak_mb"].Int(0), kMostMegabytes) << line;
        }
        const Json prefs = Json::Parse(run.lines[3]).value_or(Json())["value"];
        EXPECT_EQ(prefs["coinbalance"].Int(), 3855) << "the coins were lost";
        EXPECT_EQ(prefs[kCar].Int(), 1) << "the car was lost";
        EXPECT_EQ(prefs[kStars].Int(), 3) << "the won lesson was lost";
        return prefs;
    }

    GameProcess game;
    std::string goodText;
    Json good;
};

}  // namespace

TEST_F(DamagedSave, AValueOfAnotherTypeIsReadWhenItConvertsExactlyAndElseTheCopyIs) {
    struct Case {
        std::string key, value;
        bool refused;  ///< The copy's value is read in its place; the file is not damaged for it.
    };
    const Case cases[] = {
        {"coinbalance", R"("3855")", false},
        {"coinbalance", "3855.0", false},
        {std::string(kCar), R"("1")", false},
        {std::string(kCar), "1.0", false},
        {"coinbalance", "true", true},
        {"coinbalance", "null", true},
        {"coinbalance", "{}", true},
        {"coinbalance", "1e20", true},
        {"coinbalance", R"("3855 coins")", true},
        {std::string(kCar), "2", true},
        {std::string(kCar), "true", true},
        {std::string(kStars), R"("three")", true},
    };
    const std::chrono::milliseconds normalStart = NormalStart();
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0} = {1}", each.key, each.value));
        const std::string spoilt = WithMember(good, each.key, each.value);
        StartAndCheck(normalStart, [&] { WriteFile(Main(), spoilt); });
        EXPECT_TRUE(Damaged().empty()) << (each.refused ? "one bad value made the whole file damaged"
                                                        : "a value that converts exactly was taken for damage");
        // The copy holds the progress, whatever the main file held.
        const Json copy = Json::Parse(ReadFile(Copy())).value_or(Json());
        EXPECT_EQ(copy["coinbalance"].Int(), 3855);
        EXPECT_EQ(copy[kCar].Int(), 1);
        if (HasFailure()) return;
    }
}

TEST_F(DamagedSave, AMainFileThatLostTheWalletOrEverythingIsDamaged) {
    const std::chrono::milliseconds normalStart = NormalStart();
    for (const std::string& spoilt : {std::string("{}"), Without(good, "coinbalance"), Without(good, kCar)}) {
        SCOPED_TRACE(spoilt.substr(0, 60));
        StartAndCheck(normalStart, [&] { WriteFile(Main(), spoilt); });
        const std::map<std::string, std::string> damaged = Damaged();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(damaged.begin()->second, spoilt);
        if (HasFailure()) return;
    }
}

TEST_F(DamagedSave, AHugeOrRepetitiveSaveNeitherFreezesTheStartNorFillsMemory) {
    const std::chrono::milliseconds normalStart = NormalStart();
    struct Case {
        std::string what, text;
        bool damaged;
    };
    const auto twice = [](int number) { return Format("\"k{0}\":{0},\"k{0}\":{0}", number); };
    const auto filler = [](int number) { return Format("\"filler_{0}\":{0}", number); };
    const Case cases[] = {
        // Each repeated key keeps its last value; within the cap, that is a store that can be read.
        {"12,500 keys twice", WithMembers(good, 1, twice, 12'500), false},
        // The whole save again and again, 50,000 repeated keys in all: above the cap, so damaged, and the copy read.
        {"the save 350 times", WithMembers(good, 350, {}, 0), true},
        {"a million keys more", WithMembers(good, 1, filler, 1'000'000), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0}: {1} bytes", each.what, each.text.size()));
        StartAndCheck(normalStart, [&] { WriteFile(Main(), each.text); });
        const std::map<std::string, std::string> damaged = Damaged();
        ASSERT_EQ(damaged.size(), each.damaged ? 1u : 0u);
        if (each.damaged) {
            EXPECT_EQ(damaged.begin()->second, each.text);
        }
        // What is written again is the progress, not the damage.
        EXPECT_LT(fs::file_size(Main()), each.damaged ? 2 * goodText.size() : each.text.size());
    }
}

TEST_F(DamagedSave, WhenNoCopyCanBeReadThePlayerIsToldWhereTheyWereKeptBeforeANewGame) {
    const std::string main = goodText.substr(0, goodText.size() / 3);
    const std::string copy = goodText.substr(0, goodText.size() / 2);
    WriteFile(Main(), main);
    WriteFile(Copy(), copy);
    const GameProcess::Result run = Run(
        "until text \"progress could not be read\" within 20\nshow ui\ntap new_game\nhub\nshow stats\nshow prefs\n");
    ASSERT_EQ(run.status, 0) << Join(run.lines, "\n");
    ASSERT_EQ(run.lines.size(), 6u);
    EXPECT_TRUE(Json::Parse(run.lines[0]).value_or(Json())["ok"].Bool()) << "the player was not told";
    EXPECT_NE(run.lines[1].find(game.Data().string()), std::string::npos) << "nor where the damaged files are";
    EXPECT_EQ(run.lines[3], R"({"ok":true})") << "no new game began";
    EXPECT_EQ(Json::Parse(run.lines[4]).value_or(Json())["value"]["faults"].Int(-1), 0);
    EXPECT_NE(Json::Parse(run.lines[5]).value_or(Json())["value"][kCar].Int(), 1) << "the new game is not new";

    // Both damaged files are kept as they were, beside the new game's save, and the next start says nothing.
    std::vector<std::string> kept;
    for (const auto& [name, text] : Damaged()) kept.push_back(text);
    std::ranges::sort(kept);
    std::vector<std::string> wanted = {main, copy};
    std::ranges::sort(wanted);
    EXPECT_EQ(kept, wanted);
    const GameProcess::Result next = Run("wait 3\nshow ui\n");
    ASSERT_EQ(next.lines.size(), 2u);
    EXPECT_EQ(next.lines[1].find("could not be read"), std::string::npos);
}

TEST_F(DamagedSave, ASecondCopyIsRefusedWithAPlainReasonEvenWithoutTheLockFile) {
    // An old lock file, or anything else under that name, is no reason not to start.
    fs::remove_all(game.Data() / "lock");
    fs::create_directory(game.Data() / "lock");
    const GameProcess::Result started = Run("hub\n");
    EXPECT_EQ(started.status, 0) << started.errors;
    fs::remove_all(game.Data() / "lock");

    GameProcess::Result holder;
    std::thread holding([&] { holder = game.Run("hub\nmonkey 100000\n", std::chrono::seconds(20), {"--offline"}); });
    // The holder has opened the folder once it has written its first save.
    const fs::file_time_type before = fs::last_write_time(Main());
    for (int look = 0; look < 150 && fs::last_write_time(Main()) == before; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fs::remove_all(game.Data() / "lock");
    const GameProcess::Result second = Run("show stats\n");
    holding.join();
    EXPECT_TRUE(holder.killed) << "the first copy ended before the second was tried";
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.lines.empty());
    EXPECT_NE(second.errors.find("another copy of the game is already running"), std::string::npos) << second.errors;
    EXPECT_EQ(second.errors.find("Is a directory"), std::string::npos);
    EXPECT_EQ(std::ranges::count(second.errors, '\n'), 1) << second.errors;
}

TEST_F(DamagedSave, WithTheDiskFullALessonIsDrivenToItsEndAndThePlayerIsToldAfter) {
    // Every write that makes a file longer than the save at the hub fails, as on a full disk: the lesson's start is
    // the first that does not fit.
    ASSERT_EQ(Run("hub\n").status, 0);
    game.LimitFileSize(static_cast<int64_t>(fs::file_size(Main())) + 8);
    const GameProcess::Result run =
        Run("hub\nlevel Level_1_2\ndrive\nuntil text \"progress not saved\" within 30\nshow stats\n");
    game.LimitFileSize(0);
    ASSERT_EQ(run.status, 0) << Join(run.lines, "\n");
    ASSERT_EQ(run.lines.size(), 5u);
    const Json drive = Json::Parse(run.lines[2]).value_or(Json());
    EXPECT_EQ(drive["result"].String(), "won") << run.lines[2];
    EXPECT_TRUE(Json::Parse(run.lines[3]).value_or(Json())["ok"].Bool()) << "the player was not told";
    EXPECT_EQ(Json::Parse(run.lines[4]).value_or(Json())["value"]["faults"].Int(-1), 0);
    // The old save is intact.
    EXPECT_EQ(Json::Parse(ReadFile(Main())).value_or(Json())["coinbalance"].Int(), 3855);
}
