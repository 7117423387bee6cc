#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "game/content/bundles/asset_bundle.h"
#include "game_process.h"
#include "hostile_server.h"
#include "services/server/served_folder.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using Spoilt = std::map<std::string, std::string>;
using VNL::AssetBundleHandler::AssetBundle;

namespace {

/// The most memory the game may hold while it takes in what a hostile server sends.
constexpr int kMostMegabytes = 400 * kSanitized;

/// A lesson won and a car bought before the server turned hostile: nothing it sends may take them.
const std::vector<std::string> kProgress = {"--pref", "ftueIntroOver=1",         "--pref", "levelstars_Level_1_1=3",
                                            "--pref", "CarIsUnlock_hm_mus_001=1"};

/// Into the garage and onto the fourth muscle car, which is not on the device; a hostile bundle fails its download
/// behind the dialog, and the garage goes back to a car it has.
const char* kBrowseToDownload =
    "hub\ntap garage\nuntil scene Garage within 30\ntap MUSCLE\nwait 0.5\ntap next\nwait 0.5\ntap next\nwait 0.5\n"
    "tap next\n";

Json Answer(const std::string& line) {
    return Json::Parse(line).value_or(Json())["value"];
}

/// The shipped remote configuration as our server sends it, with members added in front.
std::string RemoteConfig(const std::string& before) {
    const std::string shipped = services::ServedFolder(assets::Folder() + "/server").RemoteConfig({});
    return "{" + before + shipped.substr(1);
}

class HostileDownloads : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
    }

    /// Runs `script` against the server; every line must succeed, and `show stats` lines must keep to the limits.
    std::vector<std::string> Play(const HostileServer& server, const std::string& script) {
        std::vector<std::string> options = {"--server", server.BaseUrl()};
        options.insert(options.end(), kProgress.begin(), kProgress.end());
        const GameProcess::Result run = game.Run(script + "show stats\nshow prefs\n", std::nullopt, options);
        EXPECT_EQ(run.status, 0) << "the game did not end by itself, or a command failed";
        for (const std::string& line : run.lines) {
            EXPECT_TRUE(line.starts_with(R"({"ok":true)")) << line;
            const Json value = Answer(line);
            if (!value.Has("longest_frame_ms")) continue;
            std::cout << "stats: " << value.Dump() << "\n";  // For the log: what the game cost here.
            EXPECT_EQ(value["faults"].Int(-1), 0) << line;
            EXPECT_LE(value["longest_frame_ms"].Int(), kLongestFrameMs) << line;
            EXPECT_LE(value["peak_mb"].Int(), kMostMegabytes) << line;
        }
        if (run.lines.empty()) return {};
        const Json prefs = Answer(run.lines.back());
        EXPECT_EQ(prefs["levelstars_Level_1_1"].Int(), 3) << "a won lesson was lost";
        EXPECT_EQ(prefs["CarIsUnlock_hm_mus_001"].Int(), 1) << "a bought car was lost";
        EXPECT_TRUE(fs::is_empty(game.Sandbox())) << "it wrote outside its data folder";
        return run.lines;
    }

    /// Rewrites every car bundle of the server through `spoil`, which gets the bundle and gives the archive's files.
    static void SpoilBundles(
        const HostileServer& server,
        const std::function<std::vector<std::pair<std::string, std::string>>(const AssetBundle&)>& spoil) {
        int spoilt = 0;
        for (const auto& entry : fs::directory_iterator(server.Bundles())) {
            std::string error;
            const auto bundle = AssetBundle::Open(entry.path().string(), error);
            if (!bundle || bundle->AssetNames("car").empty()) continue;
            WriteArchive(entry.path(), spoil(*bundle));
            ++spoilt;
        }
        ASSERT_GT(spoilt, 10);
    }

    static void WriteArchive(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& files) {
        fs::remove(path);
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_TRUE(zip);
        for (const auto& [name, bytes] : files) {
            zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    /// The bundle's own files, each asset under its name, and `index` as its index.
    static std::vector<std::pair<std::string, std::string>> Files(const AssetBundle& bundle, const Json& index) {
        std::vector<std::pair<std::string, std::string>> files = {{"bundle.json", index.Dump()}};
        for (const auto& asset : bundle.Assets()) files.emplace_back(asset.name, asset.bytes);
        return files;
    }

    static Json IndexOf(const AssetBundle& bundle, int times = 1) {
        Json assets = Json::Array();
        for (int time = 0; time < times; ++time) {
            for (const auto& asset : bundle.Assets())
                assets.Add(Json::Object({{"name", asset.name}, {"type", asset.type}, {"file", asset.name}}));
        }
        return Json::Object({{"format", AssetBundle::kFormat}, {"name", bundle.Name()}, {"assets", assets}});
    }

    /// A download that failed leaves no file behind: every bundle in the cache opens.
    void ExpectNoDamagedBundleKept() {
        const fs::path cache = game.Data() / "VNL";
        if (!fs::exists(cache)) return;
        for (const auto& entry : fs::recursive_directory_iterator(cache)) {
            if (!entry.is_regular_file() || entry.path().filename() == "VNLCacheInfo") continue;
            std::string error;
            EXPECT_TRUE(AssetBundle::Open(entry.path().string(), error)) << entry.path() << " was kept: " << error;
        }
    }

    /// The garage goes on after a failed download; and once the server is good again, the car downloads.
    void ExpectTheGarageGoesOn(const HostileServer& server) {
        Play(server,
             std::string(kBrowseToDownload) +
                 "until text \"Oops! No internet\" within 30\nshow stats\ntap ok\nwait 0.5\n"
                 "tap next\nuntil text \"Oops! No internet\" within 30\ntap ok\nwait 0.5\nexpect control next\n");
        ExpectNoDamagedBundleKept();

        const GameProcess::Result good = game.Run(
            std::string(kBrowseToDownload) + "until control next within 60\nexpect text \"4/ 11\"\nshow stats\n",
            std::nullopt, kProgress);
        EXPECT_EQ(good.status, 0) << "against a good server the car did not come";
        ASSERT_FALSE(good.lines.empty());
        EXPECT_EQ(Answer(good.lines.back())["faults"].Int(-1), 0) << good.lines.back();
    }

    GameProcess game;
};

TEST_F(HostileDownloads, ARemoteConfigurationThatRepeatsEveryKeyIsReadInLinearTimeOffTheMainThread) {
    std::string repeated;
    for (int time = 0; time < 2; ++time) {
        for (int key = 0; key < 40'000; ++key) repeated += Format(R"("remote_{0}":"0123456",)", key);
    }
    const HostileServer server(Spoilt{{"/remote-config", RemoteConfig(repeated)}});
    ASSERT_GT(RemoteConfig(repeated).size(), 1'200'000u);
    Play(server, "hub\nwait 5\n");
}

TEST_F(HostileDownloads, ARemoteValueOf200MegabytesIsRefusedByItsCapNotParsed) {
    const HostileServer server(
        Spoilt{{"/remote-config", RemoteConfig(R"("coin_pack_1":")" + std::string(200 << 20, '7') + R"(",)")}});
    Play(server, "hub\nwait 5\n");
}

TEST_F(HostileDownloads, ATimeBeyondWhatTheGameHoldsIsClampedWhereItEnters) {
    const HostileServer server(Spoilt{{"/feeds/utcnow", R"({"currentDateTime":9223372036854775807})"}});
    const std::vector<std::string> lines = Play(server, "hub\nwait 5\nshow time\nwait 30\nshow time\n");
    for (const size_t at : {2u, 4u}) {
        ASSERT_GT(lines.size(), at);
        const int64_t time = Answer(lines[at]).Long(-1);
        EXPECT_GE(time, 0) << lines[at];
        EXPECT_LE(time, 253402300799999) << "after the end of the year 9999: " << lines[at];
    }
}

TEST_F(HostileDownloads, ABundleWhoseIndexRepeatsItsFilesIsDamagedAndRemoved) {
    const HostileServer server;
    SpoilBundles(server, [](const AssetBundle& bundle) { return Files(bundle, IndexOf(bundle, 20'000)); });
    ExpectTheGarageGoesOn(server);
}

TEST_F(HostileDownloads, ABundleOfHugePicturesIsDamagedAndRemoved) {
    // One solid picture, encoded once, eight times over: 2 MB on the wire, 2 GB once decoded.
    const std::string huge =
        Texture::FromPixels(8192, 8192, std::vector<uint8_t>(size_t(8192) * 8192 * 4, 128))->EncodePng();
    const HostileServer server;
    SpoilBundles(server, [&](const AssetBundle& bundle) {
        std::vector<std::pair<std::string, std::string>> files = Files(bundle, IndexOf(bundle));
        Json index = IndexOf(bundle);
        Json assets = index["assets"];
        for (int picture = 0; picture < 8; ++picture) {
            const std::string name = Format("{0}_Huge{1}", bundle.Name(), picture);
            files.emplace_back(name, huge);
            assets.Add(Json::Object({{"name", name}, {"type", "sprite"}, {"file", name}}));
        }
        files.front().second = index.Set("assets", assets).Dump();
        return files;
    });
    ExpectTheGarageGoesOn(server);
}

TEST_F(HostileDownloads, ABundleWithACarModelThatCannotBeBuiltIsDamagedAndRemoved) {
    for (const bool unknown : {true, false}) {
        SCOPED_TRACE(unknown ? "unknown family" : "no family");
        fs::remove_all(game.Data());
        fs::create_directories(game.Data());
        const HostileServer server;
        SpoilBundles(server, [unknown](const AssetBundle& bundle) {
            std::vector<std::pair<std::string, std::string>> files = Files(bundle, IndexOf(bundle));
            for (auto& [name, bytes] : files) {
                if (!bundle.Find(name, "car")) continue;
                Json model = Json::Parse(bytes).value_or(Json::Object());
                if (unknown) {
                    model.Set("family", "hovercraft");
                } else {
                    model.Remove("family");
                }
                bytes = model.Dump();
            }
            return files;
        });
        ExpectTheGarageGoesOn(server);
    }
}

}  // namespace
