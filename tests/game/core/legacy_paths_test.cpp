/*
 * Drives scene loaders, a star total, an address lookup and a test clock offset, and checks the
 * results a caller would see. The two loader tests share one list, to which registered scenes
 * append their names as they are built, so the loading order can be compared. Tests that launch
 * the game do so before registering scenes or data, then start the path and step time until it
 * settles.
 */
#include "engine/storage/assets.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/server_time_manager.h"
#include "game/flow/startup/app_manager.h"
#include "game/flow/startup/main_controller.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/loading/simple_loaders.h"
#include "support/game_test.h"

using namespace VNLGameConstants;

// Paths that the game keeps but no screen takes at present. They must still work when something takes them.

namespace {

class LegacyPaths : public GameTest {
protected:
    /// Two scenes that note the order in which they are built.
    void RegisterScenes() {
        // The builders run later, so they copy the name pointer, which stays valid because it
        // points at a string literal.
        for (const char* name : {"First", "Second", "Chapters"})
            scenes::Register(name, [this, name](Object&) { built.push_back(name); });
    }

    std::vector<std::string> built;
};

TEST_F(LegacyPaths, TheAsynchronousLoadStartsTheLastListedFirstAndStillFillsTheBar) {
    Launch();
    Destroy(*FindObject("Splash"));
    RegisterScenes();
    LoadingMultipleScenes::LoadScenes({"First", "Second"});
    RunFor(1);
    ASSERT_TRUE(scenes::IsLoaded("Loading"));
    LoadingMultipleScenes::LoadLevels(true);

    ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded("Loading"); }));
    // The list is built back to front, yet its first entry ends up as the active scene.
    EXPECT_EQ(built, (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(scenes::Active(), "First");
}

TEST_F(LegacyPaths, OlderLoadersShowTheirSceneAndMoveOn) {
    Launch();
    RegisterScenes();
    LoadScene([](Object& root) {
        Object& holder = root.AddChild("Holder");
        auto& loading = holder.Add<Loading>();
        loading.loadingPercent = holder.AddChild("Percent").Add<ui::Text>();
        holder.AddChild("Art").SetActive(false);
    });
    Loading::load->LoadLevelWithPercentage("First");
    EXPECT_TRUE(FindObject("Art"));
    ASSERT_TRUE(RunUntil([&] { return !built.empty(); }, 2));
    RunFrames(2);
    EXPECT_FALSE(FindObject("Art")) << "its pictures go once the scene is in";

    LoadScene([](Object& root) { root.AddChild("Intro").Add<Introduction>(); }, "Introduction");
    // The two waits bracket the delay: nothing has loaded after 1.5 seconds, but the next scene is
    // in by 2.5.
    RunFor(1.5f);
    EXPECT_EQ(clocks::TargetFrameRate(), 30);
    EXPECT_FALSE(scenes::IsLoaded("Chapters"));
    RunFor(1);
    EXPECT_TRUE(scenes::IsLoaded("Chapters"));
}

TEST_F(LegacyPaths, TheStarTotalCountsEveryChapterWithinItsLength) {
    // The calculator adds to the total already held. Keys numbered up to 100, or 150 for Mission,
    // count; 101 and 151 do not, so 4 becomes 11.
    totalStarCount = 4;
    for (const auto& [key, stars] : {std::pair{"levelstars_Level_1_3", 2},
                                     {"levelstars_Level_1_100", 1},
                                     {"levelstars_Level_1_101", 3},
                                     {"levelstars_Night_1_100", 3},
                                     {"levelstars_Mission_1_150", 1},
                                     {"levelstars_Mission_1_151", 3}})
        prefs::SetInt(key, stars);
    MainController::TotalStarCalculator();
    EXPECT_EQ(totalStarCount.Get(), 4 + 2 + 1 + 3 + 1);
}

TEST_F(LegacyPaths, TheAddressListLoadedAtStartAnswersByKeyAndEmptyForAStranger) {
    GameURLList list;
    // Key 3 appears twice to show that the earliest entry wins.
    for (const auto& [key, android] : {std::pair{3, "first"}, {7, "seven"}, {3, "second"}}) {
        GameURL& url = list.gameURLs.emplace_back();
        url.key = key;
        url.ios = "apple";
        url.android = android;
    }
    Launch();
    assets::Register<GameURLList>(GameURLList::ResourcePath, [list] { return list; });
    EXPECT_EQ(Game::GameManager::GetURL(3), "") << "the list is read once, as the app manager starts";
    Destroy(*FindObject("AppManager"));
    RunFrames(1);
    LoadScene([](Object& root) { root.AddChild("AppManager").Add<Game::GameManager>(); });
    EXPECT_EQ(Game::GameManager::GetURL(3), "first");
    EXPECT_EQ(Game::GameManager::GetURL(7), "seven");
    EXPECT_EQ(Game::GameManager::GetURL(4), "");
}

TEST_F(LegacyPaths, TheClockOffsetForTestingMovesOnlyForward) {
    const struct {
        float days;
        int64_t ahead;
    } steps[] = {{1, 86'400'000}, {-1, 0}, {-1, 0}, {2.5f, 129'600'000}};
    // Offsets add up even below zero, and only the reported lead is held at zero. The sums are 1,
    // 0, -1 and 1.5 days, so the last step gives 1.5 x 86,400,000 = 129,600,000 ms.
    for (const auto& step : steps) {
        ServerTimeManager::OffsetTimeByDay(step.days);
        // The two clocks are read one after the other, so a 50 ms tolerance absorbs the gap.
        EXPECT_NEAR(ServerTimeManager::NOW() - TimeHelper::GetCurrentEpochTime(), step.ahead, 50) << step.days;
    }
    ServerTimeManager::ResetOffSet();
    EXPECT_NEAR(ServerTimeManager::NOW(), TimeHelper::GetCurrentEpochTime(), 50);
}

}  // namespace
