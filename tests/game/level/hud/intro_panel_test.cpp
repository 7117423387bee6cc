/*
 * Opens a level on its intro panel and checks how the intro gives way to driving in each kind of
 * chapter. Every test goes through OpenLevel, which builds the level and puts the car on the road
 * but does not load the HUD, so a loaded HUD scene can serve as the sign that play has begun. A
 * lesson is started by a tap, a challenge by the passing of time, and a free drive first offers a
 * choice of control side. Chapter, instructor, device and control side are shared state, so a test
 * sets them before it opens the level.
 */
#include "game/level/hud/intro_panel.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/settings.h"
#include "game/core/lib/device_size.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/level_state.h"
#include "game/vehicle/characters/character_manager.h"
#include "hud_test.h"

using namespace VNLGameConstants;

namespace {

class IntroPanelTest : public HudTest {
protected:
    /// The level as its scene builds it, before anything has started.
    static void OpenLevel(ChapterMode mode, bool isCity = false, std::vector<std::string> portraits = {}) {
        // Set before LoadScene, so that the builders run inside it already find the chapter and
        // the level number in place.
        curMode = mode;
        LastPlayedChapter = mode;
        thisLevelNoForLoadingText = 4;
        LoadScene([isCity, &portraits](Object& root) {
            // With no portraits the scene gets no CharacterManager at all, so the panel is also
            // built without one.
            if (!portraits.empty())
                root.AddChild("CharacterManager").Add<CharacterManager>().CharacterSprites = portraits;
            GameManager& level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level.thisLevelNumber = 4;
            level.isFreeMode = isCity;
            // Must be set before PlaceCar, which dereferences it to hand over the car.
            GameManager::gameManager = level;
            BuildIntroPanel(root, isCity);
            BuildRevivePopup(root);
        });
        // PlaceCar stands the car on a lane of the city being shown, so this scene is loaded and
        // given two frames first.
        scenes::Load("roadsigns", scenes::Mode::Additive);
        RunFrames(2);
        PlaceCar();
    }
};

TEST_F(IntroPanelTest, ALessonWaitsOnItsIntroUntilTheTap) {
    OpenLevel(ChapterMode::SCOLVAR);
    // Five seconds is well past the two within which a challenge starts itself, so a timed start
    // would show here.
    RunFor(5);
    EXPECT_FALSE(scenes::IsLoaded("HUD"));
    EXPECT_TRUE(ui::ShowsText(Tr("Loading.LevelNumber.Text", 4)));
    ExpectTidy();
    Screenshot("/tmp/intro_lesson.png");
    Tap("start");
    RunFrames(3);
    EXPECT_TRUE(scenes::IsLoaded("HUD"));
    EXPECT_FALSE(ui::FindTappable("start"));
}

// A phone gets the short reminder, a tablet the full sentence; never both.
TEST_F(IntroPanelTest, ThePhoneAndTheTabletEachReadTheirOwnLengthOfReminder) {
    const DeviceFacts device = platform::Device();
    // Only the density changes, not the pixels: 1280 pixels span about 2.8 inches at 460 per inch
    // but 13.3 at 96.
    for (const auto& [pixelsPerInch, phone] : {std::pair{460.f, true}, {96.f, false}}) {
        platform::Device().dpi = platform::Device().xdpi = platform::Device().ydpi = pixelsPerInch;
        DeviceSize::displayMetrics.reset();  // Another device, whose metrics are read afresh.
        OpenLevel(ChapterMode::SCOLVAR);
        RunFor(1);
        EXPECT_EQ(ui::ShowsText(Tr("LevelIntro.Prepare.Text")), phone) << pixelsPerInch;
        EXPECT_EQ(ui::ShowsText(Tr("LevelIntro.PrepareFull.Text")), !phone) << pixelsPerInch;
        ExpectTidy();
        Screenshot(phone ? "/tmp/intro_phone.png" : "/tmp/intro_tablet.png");
    }
    // The device record is shared, so the changed densities would otherwise carry over into later
    // tests.
    platform::Device() = device;
}

TEST_F(IntroPanelTest, TheInstructorsPortraitSitsInsideItsFrame) {
    OpenLevel(ChapterMode::SCOLVAR);
    RunFor(1);
    Object* briefing = FindObject("InGameHUD");
    ASSERT_TRUE(briefing && briefing->FindDescendant("glow") && briefing->FindDescendant("face"));
    const ui::Rect outer = briefing->FindDescendant("glow")->Require<ui::Frame>().ScreenRect();
    const ui::Rect face = briefing->FindDescendant("face")->Require<ui::Frame>().ScreenRect();
    // An empty rectangle could pass the four bounds checks below without showing a face.
    EXPECT_FALSE(face.IsEmpty());
    EXPECT_GE(face.min.x, outer.min.x);
    EXPECT_GE(face.min.y, outer.min.y);
    EXPECT_LE(face.max.x, outer.max.x);
    EXPECT_LE(face.max.y, outer.max.y);
}

// The portrait is the level's own picture of the chosen instructor, the first one where the level has none for them.
TEST_F(IntroPanelTest, ThePortraitIsTheLevelsPictureOfTheChosenInstructor) {
    CurrentlyChosenCharacter = "Owen";
    // Owen's picture comes second in the first list, so simply taking the first picture would fail
    // there.
    for (const auto& [pictures, shown] :
         {std::pair{std::vector<std::string>{"Char/Katie_happy", "Char/Owen_stern"}, "Char/Owen_stern"},
          std::pair{std::vector<std::string>{"Char/Beckie_happy"}, "Char/Beckie_happy"}}) {
        OpenLevel(ChapterMode::SCOLVAR, false, pictures);
        const Object* face = FindObject("InGameHUD")->FindDescendant("face");
        ASSERT_TRUE(face);
        EXPECT_EQ(face->Require<ui::Image>().sprite, shown);
    }
}

// The intro's report follows the start; the intro is then over, and the level's time runs from its start.
TEST_F(IntroPanelTest, AChallengeStartsByItselfAfterAMoment) {
    OpenLevel(ChapterMode::CHALLENGES);
    RunFor(1);
    EXPECT_FALSE(scenes::IsLoaded("HUD"));
    EXPECT_TRUE(islevelIntroOn);
    EXPECT_EQ(CountSent("display_level_intro"), 0u);
    // Taken a second into the intro, so a start time stamped when the level opened would be too
    // early to pass.
    const auto before = clocks::LocalNow();
    RunFor(1);
    EXPECT_TRUE(scenes::IsLoaded("HUD"));
    EXPECT_TRUE(InGameHUD::tutorialCompleted);
    EXPECT_FALSE(islevelIntroOn);
    EXPECT_GE(levelStartTime, before);
    EXPECT_EQ(CountSent("display_level_intro"), 1u);
    EXPECT_NE(LastSent("display_level_intro").find("action='shown'"), std::string::npos);
}

TEST_F(IntroPanelTest, TheFirstFreeDriveAsksForTheControlSideAndLaterOnesDoNot) {
    OpenLevel(ChapterMode::FREE, true);
    scenes::Load("HUD", scenes::Mode::Additive);
    RunFor(1);
    EXPECT_TRUE(ui::FindTappable("wheel_right") && ui::FindTappable("continue"));
    ExpectTidy();
    Screenshot("/tmp/intro_city.png");
    Tap("wheel_right");
    // Checked before continue is tapped: choosing the side is enough to store it.
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    Tap("continue");
    EXPECT_FALSE(ui::FindTappable("continue"));

    // OpenLevel leaves hud_prefs alone, so this drive begins with the side stored by the first.
    OpenLevel(ChapterMode::FREE, true);
    RunFor(1);
    EXPECT_FALSE(ui::FindTappable("wheel_right"));
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
}

}  // namespace
