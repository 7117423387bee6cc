/*
 * Plays the pause screen from a running lesson by tapping controls by name, then checks the level,
 * the stored settings and the sent reports. A test starts a lesson, opens the pause through the
 * shared helper and works on the live screen through its static pointer, or leaves it by resume,
 * the back key or a confirmed exit. The clock, the rule counter, the coin balance and the settings
 * are globals, so values are noted before the step under test and compared after it.
 */
#include "game/level/screens/pause/pause.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_field.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/device/settings/settings_state.h"
#include "game/level/events_link.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/hud_test.h"
#include "game/navigation/minimap/minimap_ui_handler.h"

using namespace VNLGameConstants;

namespace {

class PauseTest : public HudTest {
protected:
    // The three frames let the tap bring up the screen before its static pointer is read.
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, not
    // the test that called it.
    static void OpenPause() {
        Tap("pause");
        RunFrames(3);
        ASSERT_TRUE(Pause::pause);
    }
};

// Nothing calls Release between the second press of the gas and the pause, so an accelFwd of 0 has
// to come from the pause itself.
TEST_F(PauseTest, ThePauseButtonFreezesTheLevelAndResumeHandsItBack) {
    StartLesson(4);
    Press("gas");
    Release();
    Press("gas");
    OpenPause();
    EXPECT_EQ(clocks::TimeScale(), 0);
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 0);
    EXPECT_FALSE(ui::FindTappable("gas"));
    ExpectTidy();
    Screenshot("/tmp/pause.png");
    Release();

    // Noted while still paused and after the release above, so the comparison covers what the
    // resume does and nothing earlier.
    const int broken = noOfRulesNotFollowed;
    const int coins = ScoreManager::GetCoinBalance();
    Tap("resume");
    EXPECT_FALSE(scenes::IsLoaded("Pause"));
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_TRUE(ui::FindTappable("gas"));
    EXPECT_FALSE(UIManager::IsEscapePause);
    // Resuming releases the pedals, which is no new press: nothing more is fined or counted.
    EXPECT_EQ(noOfRulesNotFollowed, broken);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
}

// The level's camera comes back last, over a level that already runs with its banner and its minimap back.
TEST_F(PauseTest, TheCameraReturnsAfterTheLevelRunsAgainWithItsBannerAndMap) {
    StartLesson(6);
    // A minimap as a city drive has one; the pause has hidden it.
    Object& minimap = Object::Create("Minimap");
    ui::Group& map = minimap.AddChild("map").Add<ui::Group>();
    minimap.Add<MinimapUIHandler>().minimapCanvasGroup = map;
    OpenPause();
    // Written by hand once the pause is open, so a true value seen by the listener must have been
    // set during the resume.
    map.interactable = false;
    struct Seen {
        bool banner, map;
        float timeScale;
    };
    // Stays empty until the event arrives, which tells a camera that never came back from one that
    // came back too early.
    std::optional<Seen> whenCameraBack;
    // The values are copied at the moment of the event. Read after the tap, they would show the
    // final state and say nothing about the order.
    LevelEvents::eventsCameraToggled.Add(Forever(), [&](bool eventsCamera) {
        if (eventsCamera) return;
        whenCameraBack = Seen{VNLAdHelper::IsBannerDisplayed(), map.interactable, clocks::TimeScale()};
    });
    Tap("resume");
    // The listener holds references to locals of this test, so it has to be gone before they are.
    LevelEvents::eventsCameraToggled.Remove(Forever());
    ASSERT_TRUE(whenCameraBack) << "the camera never came back";
    EXPECT_TRUE(whenCameraBack->banner);
    EXPECT_TRUE(whenCameraBack->map);
    EXPECT_EQ(whenCameraBack->timeScale, 1);
}

// No pedal is touched before the pause, so the engine must still be off afterwards. The back key
// takes the place of the resume button here.
TEST_F(PauseTest, ResumingBeforeTheFirstPressCostsNothing) {
    StartLesson(4);
    const int coins = ScoreManager::GetCoinBalance();
    OpenPause();
    PressBack();
    EXPECT_FALSE(scenes::IsLoaded("Pause"));
    EXPECT_FALSE(Hud().engineStarted);
    EXPECT_EQ(noOfRulesNotFollowed, 0);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
}

TEST_F(PauseTest, SideSensitivityAndVolumesApplyAtOnce) {
    StartLesson(4);
    OpenPause();
    // Kept as a plain number, because the same frame is moved by the tap and read again below.
    const float wheelBefore = Hud().steeringWheel->Require<ui::Frame>().anchorMin.x;
    Tap("right_hand");
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_NE(Hud().steeringWheel->Require<ui::Frame>().anchorMin.x, wheelBefore);
    EXPECT_TRUE(Pause::pause->rhcSelectedBtn->IsActive());
    ExpectTidy();

    // No frame runs between setting a slider and reading its setting, so the change has to arrive
    // within the SetValue call.
    Pause::pause->sensitivitySlider->SetValue(9);
    EXPECT_EQ(tiltSensitivity, 9);
    Pause::pause->sfxSlider->SetValue(2);
    EXPECT_FLOAT_EQ(sfx.Get(), 2);
    Pause::pause->musicSlider->SetValue(0);
    EXPECT_NEAR(music.Get(), 0, 0.001f);
}

TEST_F(PauseTest, BothDrivingAidsSwitchHereAndReportThePause) {
    // Stored before the level starts, so the toggle has to take its state from the setting when
    // the pause opens.
    ABSOn = false;
    StartLesson(4);
    OpenPause();
    // Gives false for a toggle that is off and also for one that cannot be tapped. The cast to a
    // reference throws if the control found is no toggle.
    const auto isOn = [](std::string_view name) {
        const std::optional<ui::TapTarget> target = ui::FindTappable(name);
        return target && dynamic_cast<ui::Toggle&>(*target->control).IsOn();
    };
    EXPECT_FALSE(isOn("abs")) << "the stored aid is shown";
    EXPECT_TRUE(isOn("auto_parking"));
    EXPECT_EQ(CountSent("pause_screen"), 0u) << "showing it reports nothing";
    ExpectTidy();

    Tap("abs");
    EXPECT_TRUE(ABSOn.Get());
    EXPECT_EQ(LastSent("pause_screen"), "abs='on' source='paused'");
    Tap("auto_parking");
    EXPECT_FALSE(AutoParkingOn.Get());
    EXPECT_EQ(LastSent("pause_screen"), "auto_parking='off' source='paused'");
}

// The two tuning controls stay hidden; shown by hand, they change the steering-button factor and the siren.
TEST_F(PauseTest, TheSideCardsPictureTheSteeringKindInUse) {
    StartLesson(4);
    for (const int kind : {0, 1, 2}) {
        // Changed while the pause is closed, so each round checks what a newly opened pause picks.
        CurrentControl = kind;
        OpenPause();
        const Pause& pause = *Pause::pause;
        // Kind 2 takes the tilt pictures, 1 the button pictures and 0 the steering ones. The
        // reference keeps the temporary pair alive to the end of the round.
        const auto& [left, right] = kind == 2   ? std::pair{pause.leftTilt, pause.rightTilt}
                                    : kind == 1 ? std::pair{pause.leftButton, pause.rightButton}
                                                : std::pair{pause.leftSteering, pause.rightSteering};
        // Two unset pictures would compare equal, so the comparison below only means something if
        // this one is set.
        EXPECT_FALSE(left.empty()) << kind;
        EXPECT_EQ(pause.buttonControlsLeftImage->sprite, left) << kind;
        EXPECT_EQ(pause.buttonControlsRightImage->sprite, right) << kind;
        ExpectTidy();
        Tap("resume");
        RunFrames(3);
    }
}

TEST_F(PauseTest, TheDeveloperControlsAreHiddenAndTuneSteeringAndSiren) {
    StartLesson(4);
    OpenPause();
    // Taken from the fields of the screen, because a hidden control cannot be found by its
    // tappable name.
    ui::TextField& multiplier = *Pause::pause->steerMultiplerTEMPInputField;
    ui::Toggle& siren = *Pause::pause->sirenToggle;
    EXPECT_FALSE(ui::FindTappable("steer_multiplier"));
    EXPECT_FALSE(ui::FindTappable("siren_sound"));
    EXPECT_EQ(multiplier.Value(), "1.8");
    EXPECT_TRUE(siren.IsOn());

    // What gets switched on is the parent of each control. The casts give both entries the one
    // type the list needs.
    for (Component* control : {static_cast<Component*>(&multiplier), static_cast<Component*>(&siren)}) {
        control->Self().Parent()->SetActive(true);
    }
    RunFrames();
    // A lone minus sign is no number and gives the factor 0, while 12 is taken as typed.
    const std::pair<const char*, float> entries[] = {{"2.5", 2.5f}, {"-", 0}, {"12", 12}};
    for (const auto& [typed, factor] : entries) {
        Tap("steer_multiplier");
        // Four backspaces are one more than the three characters of "1.8" or "2.5", so each entry
        // is typed into an empty field.
        for (int i = 0; i < 4; ++i) {
            input::PostKey(Key::Backspace, true);
            input::PostKey(Key::Backspace, false);
            RunFrames(2);
        }
        input::PostText(typed);
        input::PostKey(Key::Enter, true);
        input::PostKey(Key::Enter, false);
        RunFrames(2);
        EXPECT_FLOAT_EQ(tiltSensitivityMultiplierTEMP, factor) << typed;
    }
    Tap("siren_sound");
    EXPECT_FALSE(policeSirenToggleTEMP);
}

// Each question is taken back once by the back key and once by "no". Whether "resume" can be
// tapped tells if the question or the pause below it has the input.
TEST_F(PauseTest, EveryWayOutAsksFirstAndNoOrTheBackKeyTakesTheQuestionBack) {
    StartLesson(4);
    OpenPause();
    for (const char* button : {"home", "restart", "level_select"}) {
        Tap(button);
        EXPECT_TRUE(ui::FindTappable("yes")) << button;
        EXPECT_FALSE(ui::FindTappable("resume")) << button;
        ExpectTidy();
        PressBack();
        EXPECT_TRUE(ui::FindTappable("resume")) << button;
        Tap(button);
        Tap("no");
        EXPECT_TRUE(ui::FindTappable("resume")) << button;
    }
    // A back key that got through to the pause would have resumed the level, so the clock must
    // still stand after all six dismissals.
    EXPECT_EQ(clocks::TimeScale(), 0);
}

TEST_F(PauseTest, HomeLeavesForTheHubWithNothingOfThePauseLeft) {
    StartLesson(4);
    // Planted so that the 0 checked below proves that leaving clears the count.
    noOfRulesNotFollowed = 2;
    OpenPause();
    Tap("home");
    Tap("yes");
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_FALSE(UIManager::IsEscapePause || Pause::inPause);
    EXPECT_EQ(noOfRulesNotFollowed, 0);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameChapterSelect); }, 10));
    EXPECT_EQ(CountSent("end_level"), 1u);
    // The reason has to match the sent text letter for letter, spelling included.
    EXPECT_TRUE(Contains(LastSent("end_level"), "abondon_pause_home"));
}

TEST_F(PauseTest, TheGarageAsksInALessonAndGoesStraightInFreeDrive) {
    StartLesson(4);
    OpenPause();
    Tap("garage");
    RunFor(0.5f);
    Screenshot("/tmp/pause_garage.png");
    ExpectTidy();
    // Unlike the other questions, the garage's is not taken back by the back key, which resumes past it.
    PressBack();
    RunFrames(2);
    EXPECT_FALSE(scenes::IsLoaded("Pause"));
    EXPECT_EQ(clocks::TimeScale(), 1);
    // The back key closed the whole pause along with the question, so it is opened anew before
    // "no" and "yes" are tried.
    OpenPause();
    Tap("garage");
    Tap("no");
    EXPECT_TRUE(ui::FindTappable("resume"));
    Tap("garage");
    Tap("yes");
    RunFor(1);
    EXPECT_TRUE(scenes::IsLoaded(sceneNameGarage));
}

}  // namespace
