/*
 * Plays a launched game frame by frame and checks the loading screen from outside: how it paces
 * and activates the scenes it is asked for, where it goes when one cannot be had, and what its
 * panel shows. Tests request loads by name, run frames until a condition holds, then read the
 * scene list, the visible texts or the panel's own fields. The chapter and level travel through
 * globals in VNLGameConstants, so they are set before the "Loading" scene is loaded. Tests that
 * load "Loading" themselves give it two frames before reading the panel.
 */
#include "engine/storage/assets.h"
#include "engine/ui/controls.h"
#include "engine/ui/dialog.h"
#include "engine/ui/inspect.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/level_select/small_components.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/flow/loading/loading_tips.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/openworld/free_drive_state.h"
#include "support/game_test.h"

namespace {

// Registers two empty scenes whose builders do nothing but count, so a test can tell a build from
// a mere request. The builders capture the fixture, which ties the counter to one test.
class LoadingScreen : public GameTest {
protected:
    LoadingScreen() {
        Launch();
        // Taken out before the fixture's tests run any frames. The dereference needs the object to
        // be there, so this has to follow Launch().
        Destroy(*FindObject("Splash"));
        for (const char* name : {"First", "Second"}) scenes::Register(name, [this](Object&) { ++scenesBuilt; });
    }

    // One total for both scenes: a scene built twice counts twice.
    int scenesBuilt = 0;
};

// The request is made twice on purpose. With two names per request, a second one that was not
// ignored would push the build count at the end above 2.
TEST_F(LoadingScreen, PacesTheLoadsAndActivatesTheFirstScene) {
    LoadingMultipleScenes::LoadScenes({"First", "Second"});
    LoadingMultipleScenes::LoadScenes({"First", "Second"});
    const double start = clocks::UnscaledTime();
    ASSERT_TRUE(RunUntil([&] { return scenesBuilt > 0; }));
    EXPECT_NEAR(clocks::UnscaledTime() - start, 3.7, 0.2);

    // With scaled time stopped, the rest of the loading still has to finish, so its waits must run
    // on unscaled time. The first build comes at about 3.7 s and the screen is gone at about 6.8
    // s, both measured from the same start.
    clocks::SetTimeScale(0);
    ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded("Loading"); }));
    EXPECT_NEAR(clocks::UnscaledTime() - start, 6.8, 0.3);
    EXPECT_EQ(scenes::Active(), "First");
    EXPECT_EQ(scenesBuilt, 2);
}

// One missing scene fails the whole request: "First" exists, yet it is not built either, as the
// final count of 1 shows.
TEST_F(LoadingScreen, ASceneThatCannotBeHadLeadsBackToTheHub) {
    LoadingMultipleScenes::LoadScenes({"First", "Nowhere"});
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("ChapterSelect"); }, 120));
    EXPECT_TRUE(ui::IsAlertShown());
    // A scene that neither the game nor any download holds is missing: the connection is not to blame.
    EXPECT_TRUE(ui::ShowsText("missing from this version"));
    EXPECT_FALSE(ui::ShowsText("connection"));

    // A new request after the failure must work as usual, so the failed one may leave nothing
    // behind that blocks or joins it.
    LoadingMultipleScenes::LoadScenes({"Second"});
    ASSERT_TRUE(RunUntil([] { return scenes::Active() == "Second"; }));
    EXPECT_EQ(scenesBuilt, 1);
}

TEST_F(LoadingScreen, MoreThanFourSignsInterlockInTwoRows) {
    // One chapter with a single level. The registered loader hands out this same object, so the
    // loop can change its sign list between two loads of the screen.
    const auto chapter = std::make_shared<ChapterData>(ChapterData{{{}}});
    assets::Register<ChapterData>(ChapterData::kNightPath, [chapter] { return chapter; });
    VNLGameConstants::curMode = ChapterMode::NIGHT;
    VNLGameConstants::levelNo = "Night_1_1";

    // Up to four signs share one line. From five on the line is empty and three go to the upper
    // row: with five signs that row stays at 0, with six it moves 28 to the left.
    const struct {
        size_t signs;
        int inLine, inUpperRow;
        float shift;
    } cases[] = {{4, 4, 0, 0}, {5, 0, 3, 0}, {6, 0, 3, -28}};
    for (const auto& one : cases) {
        chapter->data[0].roadSignsToDisplay.assign(one.signs, Roadsigns::Yield);
        scenes::Load("Loading");
        RunFrames(2);
        const LoadingTips& tips = *FindComponent<LoadingTips>();
        EXPECT_EQ(tips.LinearArrangementTransform->ChildCount(), one.inLine);
        EXPECT_EQ(tips.DiamondArrangement1Transform->ChildCount(), one.inUpperRow);
        EXPECT_EQ(tips.DiamondArrangement1Transform->LocalPosition().x, one.shift);
        EXPECT_TRUE(ui::ShowsText("Level 1"));
    }
}

// Checks the whole table first, as a missing picture would otherwise show only in its own lesson,
// then the panel for one lesson.
TEST_F(LoadingScreen, EveryLessonShowsThePictureOfWhatItTeaches) {
    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    ASSERT_TRUE(intros);
    ASSERT_EQ(intros->scolvarIntroData.size(), 100u);
    for (const auto& intro : intros->scolvarIntroData)
        EXPECT_TRUE(assets::FindFile(intro.image + ".png")) << intro.image;
    // Find takes the lesson number, which starts at 1; the same entry sits at index 4 of the
    // vector.
    EXPECT_EQ(intros->Find(5)->image, "Roadsigns/TrafficSignalAhead");

    VNLGameConstants::curMode = ChapterMode::SCOLVAR;
    VNLGameConstants::thisLevelNoForLoadingText = 7;
    scenes::Load("Loading");
    RunFrames(2);
    const LoadingTips& tips = *FindComponent<LoadingTips>();
    EXPECT_TRUE(tips.scolvarLoadingScreenGO->IsActive());
    EXPECT_FALSE(tips.normalLoadingScreenGO->IsActive());
    EXPECT_EQ(tips.scolvarSignImage->sprite, "art/signs/parking");
    EXPECT_EQ(tips.levelNumberTextForNormal->text, "Level 7");
}

// The lesson panel's sign picture carries its own reader of the lesson signs: it follows the lesson being started,
// takes the entry's height, and keeps what it shows for a number that no entry has.
TEST_F(LoadingScreen, TheLessonSignPictureShowsTheSignOfTheLessonBeingStarted) {
    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    ASSERT_TRUE(intros);
    VNLGameConstants::curMode = ChapterMode::SCOLVAR;
    VNLGameConstants::thisLevelNoForLoadingText = 7;
    scenes::Load("Loading");
    RunFrames(2);
    const LoadingTips& tips = *FindComponent<LoadingTips>();
    auto* sign = tips.scolvarSignImage->Self().Get<LevelIntroSignImage>();
    ASSERT_TRUE(sign) << "the lesson's sign picture has no reader of its own";

    // Changes the loaded data in place. The sign sees the new height because loading the asset
    // again gives the same object, so the reader may not keep a copy from before.
    intros->scolvarIntroData.at(4).yDiff = 12;
    VNLGameConstants::thisLevelNoForLoadingText = 5;
    sign->SetImageFromData();
    EXPECT_EQ(tips.scolvarSignImage->sprite, "Roadsigns/TrafficSignalAhead");
    EXPECT_EQ(tips.scolvarSignImage->Self().LocalPosition().y, 12);
    // The numbers just outside the table's 1 to 100. Both the picture and the height of lesson 5
    // must stay.
    for (int outside : {0, 101}) {
        VNLGameConstants::thisLevelNoForLoadingText = outside;
        sign->SetImageFromData();
        EXPECT_EQ(tips.scolvarSignImage->sprite, "Roadsigns/TrafficSignalAhead") << outside;
        EXPECT_EQ(tips.scolvarSignImage->Self().LocalPosition().y, 12) << outside;
    }
}

// Here the test calls the bar's step itself instead of waiting for frames, on a panel built by
// hand with nothing but a slider and the flag that starts the animation.
TEST_F(LoadingScreen, ItsPanelCanFillItsOwnBarAndStartTheLevel) {
    const auto freeDrive = std::make_shared<ChapterData>(ChapterData{{{.name = "day"}, {.name = "night"}, {}}});
    assets::Register<ChapterData>(ChapterData::kFreeDrivePath, [freeDrive] { return freeDrive; });
    // Empty stand-ins: the real town would start its own services, which are not what is tested here.
    for (const char* name : {"roadsigns", "Practice_1_2"}) scenes::Register(name, [](Object&) {});
    // The second case starts free drive: last played "2" picks the second entry of the data above,
    // "night", and no scene is awaited.
    const struct {
        const char* level;
        const char* lastPlayed;
        const char* loads;  ///< Null when nothing loads.
    } cases[] = {{"Practice_1_2", "1", "Practice_1_2"}, {"free_drive", "2", nullptr}};
    for (const auto& one : cases) {
        // A panel without its intro texts, which it fills only for the chapters.
        VNLGameConstants::curMode = ChapterMode::OTHER;
        VNLGameConstants::levelNo = one.level;
        VNLGameConstants::lastPlayedLevel = one.lastPlayed;
        LoadScene([](Object& root) {
            auto& tips = root.AddChild("Tips").Add<LoadingTips>();
            tips.loadingSlider = root.AddChild("Bar").Add<ui::Slider>();
            tips.startLoadingAnim = true;
        });
        LoadingTips& tips = *FindComponent<LoadingTips>();
        int steps = 0;
        // The step method clears the flag when it is done; the limit of 5000 keeps a flag that is
        // never cleared from hanging the test. The exact count pins the bar's pace, which must not
        // depend on the level.
        for (; tips.startLoadingAnim && steps < 5000; ++steps) tips.LoadingAnimStep();
        EXPECT_EQ(steps, 1459) << one.level;
        EXPECT_GT(tips.loadingSlider->Value(), 0.7f);

        if (one.loads) {
            // The level replaces the panel's own screen.
            ASSERT_TRUE(RunUntil([&] { return scenes::IsLoaded(one.loads); }, 1));
            EXPECT_TRUE(scenes::IsLoaded("roadsigns"));
            EXPECT_FALSE(scenes::IsLoaded("Test"));
        } else {
            // The steps alone leave the bar above 0.7; it reaches 1 in the frames that follow.
            ASSERT_TRUE(RunUntil([&] { return tips.loadingSlider->Value() == 1; }, 10));
            EXPECT_EQ(VNLGameConstants::CurFreeDriveMode, VNLGameConstants::FreeDriveMode::NIGHT);
            EXPECT_EQ(LevelDataManager::levelData->data->name, "night");
        }
    }
}

}  // namespace
