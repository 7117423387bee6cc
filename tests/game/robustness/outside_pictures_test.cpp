#include <filesystem>
#include <iostream>
#include <set>

#include "engine/base/json.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game_process.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

namespace {

/// The game's own server, from a copy of the shipped folder, with its clock at the game's first day, so that its
/// documents are current.
class Server {
public:
    Server() : root(files::DataPath("server" + std::to_string(++made))) {
        fs::copy(assets::Folder() + "/server", root, fs::copy_options::recursive);
        server.emplace(services::ServerSettings{.root = root, .clock = [] { return int64_t{1'893'456'000'000}; }});
    }

    std::string BaseUrl() const { return server->BaseUrl(); }
    const fs::path& Root() const { return root; }

private:
    static inline int made = 0;
    fs::path root;
    std::optional<services::GameServer> server;
};

/// Every picture of the offers, the sale and the other games' tiles, as the server sends them.
std::vector<fs::path> ServedPictures(const Server& server) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(server.Root())) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    return pictures;
}

/// A picture at the game's size cap, of smooth shades so that its file keeps within the download's cap; decoding
/// still costs its every pixel.
std::string PictureAtTheCap(int width, int height) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const int channel : {x, y, x + y, 255}) rgba.push_back(static_cast<uint8_t>(channel));
        }
    }
    return Texture::FromPixels(width, height, std::move(rgba))->EncodePng();
}

Json Answer(const std::string& line) {
    return Json::Parse(line).value_or(Json())["value"];
}

class OutsidePictures : public EngineTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
    }

    /// Starts the game against the server (none when offline) and plays `commands`, by default letting the pictures
    /// arrive. Every `show stats` is held to the limits, but for those that `unchecked` numbers from 0, which take in
    /// a level's loading. Returns what the game logged.
    std::string Play(const Server& server, bool offline, const std::string& label,
                     const std::string& commands = "hub\nwait 20\nshow stats\n", std::vector<std::string> options = {},
                     std::set<size_t> unchecked = {}) {
        options.insert(options.end(), {"--log", "--server", server.BaseUrl(), "--pref", "ftueIntroOver=1"});
        if (offline) options.push_back("--offline");
        const GameProcess::Result run = game.Run(commands, std::nullopt, options);
        EXPECT_EQ(run.status, 0) << label << ": a command failed\n"
                                 << run.errors.substr(run.errors.size() - std::min<size_t>(run.errors.size(), 3000));
        EXPECT_FALSE(run.lines.empty()) << label;
        size_t shown = 0;
        for (const std::string& line : run.lines) {
            const Json stats = Answer(line);
            if (!stats.Has("longest_frame_ms")) continue;
            std::cout << label << " (" << shown << "): " << stats.Dump() << ", started in " << run.firstAnswer.count()
                      << " ms\n";
            EXPECT_EQ(stats["faults"].Int(-1), 0) << label;
            if (!unchecked.contains(shown++)) {
                EXPECT_LE(stats["longest_frame_ms"].Int(), kLongestFrameMs) << label << ": a frame held the game up";
            }
        }
        return run.errors;
    }

    fs::path CachedOffer(const std::string& name) const { return game.Data() / "SpecialOffer" / (name + ".offer"); }

    GameProcess game;
};

TEST_F(OutsidePictures, PicturesAtTheSizeCapNeverHoldAFrameUpWhenFetchedOrWhenReadFromTheCache) {
    const struct { int width, height; } kSizes[] = {{2048, 2048}, {8192, 512}};
    for (const auto& [width, height] : kSizes) {
        const std::string label = std::to_string(width) + "x" + std::to_string(height);
        const Server server;
        const std::string picture = PictureAtTheCap(width, height);
        ASSERT_LT(picture.size(), 4u << 20);
        const std::vector<fs::path> pictures = ServedPictures(server);
        ASSERT_GE(pictures.size(), 23u);
        for (const fs::path& path : pictures) ASSERT_TRUE(files::Write(path.string(), picture));

        Play(server, false, label + " fetched");
        ASSERT_TRUE(fs::exists(CachedOffer("starter_pack_main"))) << label << ": the offers' pictures were not taken";
        Play(server, true, label + " from the cache, offline");
        fs::remove_all(game.Data());
        fs::create_directories(game.Data());
    }
}

TEST_F(OutsidePictures, ACachedPictureThatFailsToDecodeIsFetchedAgain) {
    const Server server;
    Play(server, false, "first start");
    const fs::path cached = CachedOffer("starter_pack_main");
    const std::optional<std::string> good = files::Read(cached.string());
    ASSERT_TRUE(good && good->size() > 100);
    // Its header still reads as a picture of its size; the pixels after it are spoilt.
    ASSERT_TRUE(files::Write(cached.string(), good->substr(0, 100) + std::string(good->size() - 100, 'x')));

    Play(server, false, "with a damaged copy");
    EXPECT_TRUE(files::Read(cached.string()) == good) << "the damaged copy was kept, and its offer never shows";
}

TEST_F(OutsidePictures, LargeCachedPicturesOfTheHubsOtherGamesAndTheLevelEndsPromotionNeverHoldAFrameUp) {
    const Server server;
    Play(server, false, "caching");
    const auto tile = [&](int slot) { return game.Data() / ("alsoPlayImg_" + std::to_string(slot) + ".alsoplay"); };
    const auto promotion = [&](int index) { return game.Data() / ("yoyoImg_" + std::to_string(index) + ".yoyo"); };
    for (int slot = 1; slot <= 6; ++slot) ASSERT_TRUE(fs::exists(tile(slot))) << "tile " << slot << " was not cached";
    for (int index = 0; index < 6; ++index) ASSERT_TRUE(fs::exists(promotion(index))) << "promotion " << index;

    // The cache as another version of the game may have left it: pictures far larger than they are drawn, which the
    // list still names, so that they are not fetched again.
    const std::string large = PictureAtTheCap(2048, 2048);
    for (int slot = 1; slot <= 6; ++slot) ASSERT_TRUE(files::Write(tile(slot).string(), large));
    for (int index = 0; index < 6; ++index) ASSERT_TRUE(files::Write(promotion(index).string(), large));
    // The hub shows its tiles, then a level ends with the promotion in its offer slot. The second figure takes in the
    // level's loading and play, and is not held to the limit.
    const auto levelEnd = [](bool promotionShows) {
        return std::string(
                   "hub\nwait 10\ntap more_games\nuntil control game_6 within 5\nwait 2\nshow stats\n"
                   "level Level_1_5\ndrive\nexpect drove won\nuntil scene InterimScreen within 5\n"
                   "until control next within 10\nshow stats\ntap next\nuntil scene GameOver within 10\n"
                   "until control close within 8\ntap close\n") +
               (promotionShows ? "until control cross_promotion within 5\n" : "") + "wait 2\nshow stats\n";
    };
    const std::vector<std::string> yoyoFirst = {"--pref", "LeftPanelFeature=4"};
    // The third figure takes in the level end's own loading too. That is short in a plain build, where it is held to
    // the limit like the hub's, but under the sanitizers a scene's loading alone can pass it.
    const std::set<size_t> loading = kSanitized > 1 ? std::set<size_t>{1, 2} : std::set<size_t>{1};
    Play(server, false, "large cached pictures", levelEnd(true), yoyoFirst, loading);

    // A cached copy that does not decode is deleted with its address, and the next start fetches it again.
    const std::string spoilt = large.substr(0, 100) + std::string(large.size() - 100, 'x');
    ASSERT_TRUE(files::Write(tile(3).string(), spoilt));
    for (int index = 0; index < 6; ++index) ASSERT_TRUE(files::Write(promotion(index).string(), spoilt));
    const std::string log = Play(server, false, "damaged cached pictures", levelEnd(false), yoyoFirst, loading);
    EXPECT_NE(log.find("The cached picture of other game 3 does not decode"), std::string::npos);
    EXPECT_NE(log.find("The cached promotion picture of slot"), std::string::npos);
    Play(server, false, "fetched again");
    for (const fs::path& path : {tile(3), promotion(0)}) {
        const std::optional<std::string> again = files::Read(path.string());
        EXPECT_TRUE(again && Texture::Decode(*again)) << path << " was not fetched again";
    }
}

}  // namespace
