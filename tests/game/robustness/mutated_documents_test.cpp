#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game_process.h"
#include "hostile_server.h"
#include "mutations.h"
#include "support/engine_test.h"

// The documents that the server sends for the offers, crates, wheel, multipliers, investments, rentals and
// promotions, the stored quest and mission states, and push messages, each spoilt in one way at a time and all of them
// at once. The game reads them through its own loaders on its way through the store, the crates and the wheel, the
// missions, the garage's rentals and a property in free drive: it must answer every step, count no fault, end by
// itself within its time, write nothing outside its data folder, and keep the progress stored before.
namespace {

std::string Shipped(const std::string& path) {
    std::ifstream file(assets::Folder() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The remote keys of these documents and a sound text of each, as the server sends it.
std::map<std::string, std::string> Documents() {
    const Json remote = assets::ReadJson("server/remote_config.json");
    return {
        {"special_offer", Shipped("server/documents/special_offer.json")},
        {"vip_crate", assets::ReadJson("ScriptableObjects/VipCrateCollection.json")["CrateRewards"].Dump()},
        {"free_crate", assets::ReadJson("ScriptableObjects/FreeCrateCollection.json")["CrateRewards"].Dump()},
        {"spin_wheel_unlock", remote["spin_wheel_unlock"].Dump()},
        {"multiplier_data", Shipped("ScriptableObjects/SpinWheelRewards.json")},
        {"gift_rewards", remote["gift_rewards"].Dump()},
        {"property_investment_data",
         R"({"collections":[{"investmentPlansData":[{"amount":500,"min_earning":10,"max_earning":20}]}]})"},
        {"car_rental_rewards", remote["car_rental_rewards"].String()},
        {"starter_pack", remote["starter_pack"].String()},
        {"feature_promo_levels", "3,5,8"},
        {"feature_promos_to_show", "store_garage_freedrive"},
        {"ingame_multi_promo", Shipped("server/games/ingame_multi_promo.json")},
    };
}

/// Stored states that the mission and quest screens read at the start, as the game writes them.
const std::map<std::string, std::string> kStoredStates = {
    {"activeQuestCycle", R"({"questList":[{"qid":"q1","tasks":[{"type":1,"goal":3}]}],"activeQuest":{"qid":"q1"}})"},
    {"missionSetStatus_set_first_steps", "4"},
    {"set_first_steps_win_count", "2"},
};

/// A lesson won, a car bought and coins held before the input was spoilt: no input may take them. With keys, both
/// crates ready to open and the first mission set to claim, so that the tour reaches every screen.
const std::vector<std::string> kProgress = {
    "--pref", "ftueIntroOver=1",          "--pref", "levelstars_Level_1_1=3",  "--pref", "islevelunlocked_Level_1_2=1",
    "--pref", "CarIsUnlock_hm_mus_001=1", "--pref", "IsFreeDriveUnlocked=1",   "--pref", "property_onBoarding=1",
    "--pref", "coinbalance=5000",         "--pref", "keybalance=50",           "--pref", R"(freeCrateClaimedTime="0")",
    "--pref", "freeCrateNoAdsWatched=0",  "--pref", "vipCrateUnlockByCount=5", "--pref", "StartFirstMissionSet=2"};

/// Through every screen that reads these documents. Steps may fail where a spoilt document leaves a screen out;
/// the game must still answer each.
const std::string kTour =
    "hub\n"
    "tap special_offer\nwait 2\nshow ui\ntap close\nwait 1\n"
    "push store=1\nwait 1\ntap back\nwait 1\n"
    "tap store\nuntil scene Store_Android within 10\nwait 1\ntap free\nwait 1\ntap open_free\nwait 8\nshow ui\ntap "
    "collect\nwait 1\n"
    "tap open_vip\nwait 10\nshow ui\ntap collect\ntap drive_later\nwait 1\n"
    "drag strip -600 0\nwait 1\ntap wheel_keys\nwait 1\ntap spin_wheel\nuntil control claim within 20\nshow ui\ntap "
    "claim\nwait 2\n"
    "tap close\nwait 1\ntap back\nwait 1\n"
    "tap missions\nwait 1\ntap claim\nwait 1\nshow ui\ntap collect\nwait 1\ntap close\nwait 1\n"
    "tap garage\nuntil scene Garage within 20\ntap rentals\nwait 1\ntap lets_start\nwait 1\nshow ui\ntap collect\nwait "
    "1\n"
    "tap close\nwait 1\ntap back\nwait 1\n"
    "freedrive LA\nproperty PI.REDCYCLES.Text\nwait 1\nshow ui\ntap invest_now\nwait 1\ntap continue\nwait 1\n"
    "show stats\nshow prefs\n";

class MutatedDocuments : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
        commands = static_cast<int>(std::ranges::count(kTour, '\n'));
    }

    /// Plays `before` and then the tour.
    void PlayAndCheck(std::vector<std::string> options, const std::string& what, const std::string& before = "") {
        SCOPED_TRACE(what);
        // Each case on a data folder of its own, so that what one case stored does not hide the next.
        std::filesystem::remove_all(game.Data());
        std::filesystem::create_directories(game.Data());
        options.insert(options.end(), kProgress.begin(), kProgress.end());
        const std::optional<Json> held = Play(before, options);
        if (held) {
            EXPECT_GE((*held)["coinbalance"].Int(-1), 0) << "the coins went wrong";
        }
    }

    /// Plays `before` and the tour on the data folder as it stands. The game must answer every step with no fault,
    /// end by itself, keep the progress stored before and write nothing outside its data folder; answers what it
    /// stored.
    std::optional<Json> Play(const std::string& before, const std::vector<std::string>& options) {
        const GameProcess::Result run = game.Run(before + kTour, std::chrono::seconds(240), options);
        EXPECT_FALSE(run.killed) << "the game hung";
        EXPECT_TRUE(run.status == 0 || run.status == 1) << "the game crashed: " << run.errors.substr(0, 3000);
        const int asked = commands + static_cast<int>(std::ranges::count(before, '\n'));
        EXPECT_EQ(static_cast<int>(run.lines.size()), asked) << "the game stopped answering";
        EXPECT_TRUE(std::filesystem::is_empty(game.Sandbox())) << "it wrote outside its data folder";
        EXPECT_FALSE(std::filesystem::exists("/tmp/pardovix_escape")) << "a path in its input was followed";
        EXPECT_FALSE(std::filesystem::exists(game.Data().parent_path() / "pardovix_escape"))
            << "a path in its input was followed";
        if (static_cast<int>(run.lines.size()) != asked) return std::nullopt;
        EXPECT_EQ(run.lines[0], R"({"ok":true})") << "it did not reach the hub";
        ExpectNoAbsurdNumberShown(run.lines);
        const std::optional<Json> stats = Json::Parse(run.lines[asked - 2]);
        EXPECT_TRUE(stats && (*stats)["value"]["faults"].Int(-1) == 0) << run.lines[asked - 2];
        const std::optional<Json> prefs = Json::Parse(run.lines[asked - 1]);
        EXPECT_TRUE(prefs);
        if (!prefs) return std::nullopt;
        const Json& held = (*prefs)["value"];
        EXPECT_EQ(held["levelstars_Level_1_1"].Int(), 3) << "a won lesson was lost";
        EXPECT_EQ(held["CarIsUnlock_hm_mus_001"].Int(), 1) << "a bought car was lost";
        return held;
    }

    /// A prize, a price or a count shown on a screen is never one that wrapped round to a large negative number, nor
    /// is it no number. (A huge one is shown as the document has it, held to what an int holds.)
    static void ExpectNoAbsurdNumberShown(const std::vector<std::string>& lines) {
        static const std::regex absurd(R"((^|[^0-9.,])-[0-9][0-9,.]{5,}|\bnan\b|\binf\b)", std::regex::icase);
        for (const std::string& line : lines) {
            const std::optional<Json> answer = Json::Parse(line);
            if (!answer || !(*answer)["value"].IsArray()) continue;
            for (const Json& item : (*answer)["value"].Items()) {
                const std::string text = item["text"].String();
                EXPECT_FALSE(std::regex_search(text, absurd)) << "shown: \"" << text << "\"";
            }
        }
    }

    static std::vector<std::string> Spoilt(const std::string& key, const std::string& text) {
        if (kStoredStates.contains(key)) return {"--pref", key + "=" + Json(text).Dump()};
        return {"--remote", key + "=" + text};
    }

    GameProcess game;
    int commands = 0;
};

TEST_F(MutatedDocuments, EachWayOfSpoilingAppliedToEveryDocumentAtOnce) {
    std::map<std::string, std::string> documents = Documents();
    documents.insert(kStoredStates.begin(), kStoredStates.end());
    Random random(4242);
    for (const Mutation& mutation : Mutations()) {
        std::vector<std::string> options;
        for (const auto& [key, text] : documents) {
            const std::vector<std::string> spoilt = Spoilt(key, mutation.spoil(text, random));
            options.insert(options.end(), spoilt.begin(), spoilt.end());
        }
        PlayAndCheck(options, mutation.name);
        if (HasFailure()) return;
    }
}

TEST_F(MutatedDocuments, HostilePushMessagesOnTheHub) {
    // Each opened as the game starts, before the tour: out-of-range and malformed tabs, paths and links that lead
    // into the device, huge values, many keys and keys the game does not know.
    std::string many;
    for (int key = 0; key < 300; ++key) many += Format(" k{0}={0}", key);
    const std::string huge(60'000, 'a');
    const std::string pushes =
        "hub\n"
        "push store=99999999999999999999\npush store=-2147483649\npush store=1e309\npush store=NaN\npush store=\n"
        "push store=../../../../tmp/pardovix_escape\npush open_url=../../../../tmp/pardovix_escape\n"
        "push open_url=/tmp/pardovix_escape\npush open_url=file:///tmp/pardovix_escape\n"
        "push open_url=content://settings/../../x\npush \"open_url=https://example.org/%00/../x\"\n"
        "push open_url=" +
        huge + "\npush store=" + huge + "\npush " + huge + "=1\npush" + many +
        "\n"
        "push unknown=1 store=2 store=3\nwait 2\ntap back\nwait 1\n";
    PlayAndCheck({}, "push messages", pushes);
}

TEST_F(MutatedDocuments, SpoiltPicturesInvestmentsAndCachesAtTheNextStart) {
    // A tour on sound documents fills the data folder: the offer pictures, the investment file, the cached
    // documents and pictures of the promotions and the content cache.
    std::filesystem::remove_all(game.Data());
    std::filesystem::create_directories(game.Data());
    std::vector<std::string> options = kProgress;
    options.insert(options.end(), {"--pref", "missionSetStatus_set_first_steps=4"});
    const GameProcess::Result filled = game.Run(kTour, std::chrono::seconds(240), options);
    ASSERT_FALSE(filled.killed);
    // On sound documents the tour goes through every screen: only the VIP crate's car, which is driven later rather
    // than collected, and the mission list, which the claim has closed, refuse a step.
    const auto refused =
        std::ranges::count_if(filled.lines, [](const std::string& line) { return line.starts_with(R"({"ok":false)"); });
    EXPECT_LE(refused, 2) << "the tour no longer reaches every screen";
    ASSERT_TRUE(std::filesystem::exists(game.Data() / "InvestmentData.json")) << "the tour invested nothing";
    ASSERT_TRUE(std::filesystem::exists(game.Data() / "SpecialOffer")) << "the tour kept no offer picture";
    std::map<std::filesystem::path, std::string> original;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data())) {
        // Damaged saves are tested on their own; here the store is sound and all else is not.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with("preferences")) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        original[entry.path()].assign(std::istreambuf_iterator<char>(file), {});
    }
    ASSERT_GT(original.size(), 10u);

    static const std::vector<std::function<std::string(std::string, Random&)>> spoilers = {
        // Bit flips.
        [](std::string text, Random& random) {
            for (int flip = 0; !text.empty() && flip < 1 + random.Range(0, 16); ++flip)
                text[random.Range(0, static_cast<int>(text.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
            return text;
        },
        // Cut short, or emptied.
        [](std::string text, Random& random) {
            text.resize(random.Range(0, static_cast<int>(text.size()) / 2));
            return text;
        },
        // NULs in the middle, or nothing else.
        [](std::string text, Random& random) {
            if (random.Chance(0.3f)) return std::string(text.size() + 1, '\0');
            text.insert(random.Range(0, static_cast<int>(text.size())), std::string(random.Range(1, 64), '\0'));
            return text;
        },
        // Grown to megabytes by a repeated stretch.
        [](std::string text, Random& random) {
            const std::string stretch = text.substr(0, std::min<size_t>(text.size(), 512)) + "[{\"";
            std::string grown;
            while (grown.size() < 6u << 20) grown += stretch;
            return random.Chance(0.5f) ? text + grown : grown;
        },
        // A path where the text was.
        [](std::string, Random& random) {
            return random.Chance(0.5f) ? std::string("../../../../tmp/pardovix_escape")
                                       : std::string(R"({"path":"/tmp/pardovix_escape","url":"../../x"})");
        },
    };
    const char* asked = std::getenv("PARDOVIX_MUTATION_ROUNDS");
    const int seeds = asked ? std::atoi(asked) : 5;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(Format("seed {0}", seed));
        Random random(seed);
        for (const auto& [path, text] : original) {
            if (random.Chance(0.5f))
                std::ofstream(path, std::ios::binary | std::ios::trunc) << random.Pick(spoilers)(text, random);
        }
        const std::optional<Json> held = Play("", {"--pref", "ftueIntroOver=1"});
        ASSERT_TRUE(held);
        const std::optional<Json> investments = Json::Parse((*held)["investment_data_json"].String());
        EXPECT_TRUE(investments && (*investments)["investments"].Size() >= 1) << "an investment was lost";
        if (HasFailure()) return;
        // Put back what was there, so that each seed spoils a whole folder and not the remains of the last one.
        for (const auto& [path, text] : original) std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
}

TEST_F(MutatedDocuments, SpoiltOfferPicturesAndDocumentsFromTheServer) {
    // The server's pictures of the offers and promotions and its documents, each spoilt in one of the ways in turn.
    HostileServer server;
    Random random(4244);
    int spoilt = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.Root())) {
        const std::string name = entry.path().string();
        if (!entry.is_regular_file() || name.find("/bundles/") != std::string::npos) continue;
        if (name.find("promotion") == std::string::npos && name.find("documents") == std::string::npos &&
            name.find("games") == std::string::npos)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        file.close();
        const Mutation& mutation = Mutations().at(spoilt % Mutations().size());
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << mutation.spoil(text, random);
        ++spoilt;
    }
    ASSERT_GT(spoilt, 10);
    PlayAndCheck({"--server", server.BaseUrl()}, "spoilt server files");
}

// Slower: each document alone in each way, and random mixes; PARDOVIX_MUTATION_ROUNDS sets how many mixes.
TEST_F(MutatedDocuments, DISABLED_EachDocumentAloneInEachWayAndRandomMixes) {
    std::map<std::string, std::string> documents = Documents();
    documents.insert(kStoredStates.begin(), kStoredStates.end());
    Random random(4243);
    for (const auto& [key, text] : documents) {
        for (const Mutation& mutation : Mutations()) {
            PlayAndCheck(Spoilt(key, mutation.spoil(text, random)), key + ": " + mutation.name);
            if (HasFailure()) return;
        }
    }
    const char* asked = std::getenv("PARDOVIX_MUTATION_ROUNDS");
    const int mixes = asked ? std::atoi(asked) : 20;
    for (int mix = 0; mix < mixes; ++mix) {
        std::vector<std::string> options;
        for (const auto& [key, text] : documents) {
            if (!random.Chance(0.5f)) continue;
            const std::vector<std::string> spoilt = Spoilt(key, random.Pick(Mutations()).spoil(text, random));
            options.insert(options.end(), spoilt.begin(), spoilt.end());
        }
        PlayAndCheck(options, Format("mix {0}", mix));
        if (HasFailure()) return;
    }
}

}  // namespace
