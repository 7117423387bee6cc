#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game_process.h"
#include "support/engine_test.h"

namespace {

/// Values that a careless or hostile server could send for any key.
const std::vector<std::string> kGarbage = {
    "",
    "-1",
    "abc",
    "99999999999999999999999",
    "1e309",
    "NaN",
    "-2147483648",
    "0.0000001",
    "{\"a\":",
    "[]",
    "{\"Cardata\":7}",
    "null",
    "true",
    "\xff\xfe\x01",
    std::string(4000, '9'),
};

/// A lesson won before the input was spoilt, and the car bought: no input may take them.
const std::vector<std::string> kProgress = {
    "--pref", "ftueIntroOver=1",         "--pref", "levelstars_Level_1_1=3", "--pref", "islevelunlocked_Level_1_2=1",
    "--pref", "CarIsUnlock_hm_mus_001=1"};

std::vector<std::string> RemoteKeys() {
    const Json shipped = assets::ReadJson("server/remote_config.json");
    std::vector<std::string> keys;
    for (const auto& [key, value] : shipped.Members()) keys.push_back(key);
    return keys;
}

/// Spoils a text the way a bad disk or a bad transfer does: cut short, bytes changed, or a stretch repeated.
std::string Spoil(std::string text, Random& random) {
    if (text.empty()) return "\x01";
    switch (random.Range(0, 3)) {
        case 0: text.resize(random.Range(0, static_cast<int>(text.size()))); break;
        case 1:
            for (int flip = 0; flip < 1 + random.Range(0, 8); ++flip)
                text[random.Range(0, static_cast<int>(text.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
            break;
        default: {
            const int at = random.Range(0, static_cast<int>(text.size()));
            text.insert(at, text.substr(at, random.Range(1, 200)));
        }
    }
    return text;
}

class MutatedInput : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
    }

    /// Plays from the hub into a lesson and a garage visit; the game must answer every step with no fault, and
    /// keep the progress that was stored before.
    void PlayAndCheck(std::vector<std::string> options, const std::string& what) {
        SCOPED_TRACE(what);
        options.insert(options.end(), kProgress.begin(), kProgress.end());
        const GameProcess::Result run = game.Run(
            "hub\nlevel Level_1_2\nwait 20\ntap pause\nuntil control home within 10\ntap home\nuntil control yes "
            "within 5\n"
            "tap yes\nuntil scene ChapterSelect within 30\n"
            "tap garage\nuntil scene Garage within 30\ntap next\nwait 2\nshow stats\nshow prefs\n",
            std::nullopt, options);
        ASSERT_EQ(run.status, 0) << "the game did not end by itself";
        ASSERT_EQ(run.lines.size(), 15u);
        EXPECT_EQ(run.lines[0], R"({"ok":true})") << "it did not reach the hub";
        const std::optional<Json> stats = Json::Parse(run.lines[13]);
        EXPECT_TRUE(stats && (*stats)["value"]["faults"].Int(-1) == 0) << run.lines[13];
        const std::optional<Json> prefs = Json::Parse(run.lines[14]);
        ASSERT_TRUE(prefs);
        EXPECT_EQ((*prefs)["value"]["levelstars_Level_1_1"].Int(), 3) << "a won lesson was lost";
        EXPECT_EQ((*prefs)["value"]["CarIsUnlock_hm_mus_001"].Int(), 1) << "a bought car was lost";
        EXPECT_TRUE(std::filesystem::is_empty(game.Sandbox())) << "it wrote outside its data folder";
    }

    GameProcess game;
};

TEST_F(MutatedInput, EveryRemoteKeyAtOnceWithEachKindOfGarbage) {
    const std::vector<std::string> keys = RemoteKeys();
    ASSERT_GT(keys.size(), 50u);
    for (const std::string& garbage : kGarbage) {
        std::vector<std::string> options;
        for (const std::string& key : keys) options.insert(options.end(), {"--remote", key + "=" + garbage});
        PlayAndCheck(options, Format("every key = \"{0}\"", garbage.substr(0, 24)));
    }
}

TEST_F(MutatedInput, SpoiltRemoteValuesAndDocumentsOneSeedAtATime) {
    const Json shipped = assets::ReadJson("server/remote_config.json");
    const std::vector<std::string> keys = RemoteKeys();
    for (int seed = 1; seed <= 12; ++seed) {
        Random random(seed);
        std::vector<std::string> options;
        for (const std::string& key : keys) {
            if (!random.Chance(0.3f)) continue;
            const Json& value = shipped[key];
            // Documents are named by file in the shipped configuration; the server sends their text.
            std::string text = value.IsString() ? value.String() : value.Dump();
            if (value.IsString() && text.ends_with(".json")) {
                std::ifstream file(assets::Folder() + "/server/" + text);
                text.assign(std::istreambuf_iterator<char>(file), {});
            }
            options.insert(
                options.end(),
                {"--remote", key + "=" + (random.Chance(0.2f) ? random.Pick(kGarbage) : Spoil(text, random))});
        }
        PlayAndCheck(options, Format("seed {0}", seed));
    }
}

TEST_F(MutatedInput, SpoiltSavesCachesAndIndexesAtTheNextStart) {
    // An online run fills the data folder: the store, the remote documents, the text table and the content cache.
    std::vector<std::string> first = kProgress;
    const GameProcess::Result filled = game.Run(
        "hub\ntap garage\nuntil scene Garage within 30\ntap POPULAR\nwait 3\ntap next\nwait 3\n", std::nullopt, first);
    ASSERT_EQ(filled.status, 0);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_GT(files.size(), 1u);

    std::map<std::filesystem::path, std::string> original;
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        original[path].assign(std::istreambuf_iterator<char>(file), {});
    }
    for (int seed = 1; seed <= 10; ++seed) {
        Random random(seed);
        // Each file but the store is spoilt in turn with others; the store itself has a copy to fall back on.
        for (const auto& [path, text] : original) {
            if (!random.Chance(0.5f)) continue;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << Spoil(text, random);
        }
        const GameProcess::Result run = game.Run(
            "hub\ntap garage\nuntil scene Garage within 30\ntap next\nwait 4\ntap back\nwait 2\n"
            "show stats\nshow prefs\n",
            std::nullopt, {"--pref", "ftueIntroOver=1"});
        SCOPED_TRACE(Format("seed {0}", seed));
        ASSERT_EQ(run.status, 0) << "the game did not end by itself";
        ASSERT_EQ(run.lines.size(), 9u);
        EXPECT_EQ(run.lines[0], R"({"ok":true})") << "it did not reach the hub";
        const std::optional<Json> stats = Json::Parse(run.lines[7]);
        EXPECT_TRUE(stats && (*stats)["value"]["faults"].Int(-1) == 0) << run.lines[7];
        EXPECT_TRUE(std::filesystem::is_empty(game.Sandbox())) << "it wrote outside its data folder";
        // Put back what was there, so that each seed spoils a whole folder and not the remains of the last one.
        for (const auto& [path, text] : original) std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
}

}  // namespace
