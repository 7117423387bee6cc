/*
 * Drives the settings screen as a player would, in its own scene, and checks both what it shows
 * and what it leaves behind. Tests call the screen's methods, click its toggles or tap controls by
 * name, then read stored values, the last analytics event sent or the state of the widgets. The
 * screen is reached through the static `Settings::settings`, which is set while its scene is up
 * and empties after it goes back. Stored choices outlast the screen, so several tests close it and
 * open it again to see them read back.
 */
#include "game/device/settings/settings.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/level_session.h"
#include "game/device/audio_manager.h"
#include "game/device/languages/language_selection.h"
#include "game/device/level_link.h"
#include "game/level/hud/hud_prefs.h"
#include "support/services_test.h"

namespace {

using namespace VNLGameConstants;

class SettingsTest : public ServicesTest {
protected:
    // For the first opening in a test. Values that the screen must find when it starts, such as an
    // unusual `CurrentControl`, are stored before this call.
    static Settings& Open() {
        LaunchToEmptyScene();
        return Reopen();
    }

    // Loads the scene on top of what is there and waits for the static to be set. Call it only
    // after `Close()` or a fresh launch: with a screen still up, the wait would be met at once by
    // the old one. The reference it returns holds only until the next `Close()`.
    static Settings& Reopen() {
        scenes::Load(sceneNameSettings, scenes::Mode::Additive);
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Settings::settings); }, 5));
        RunFrames();
        return *Settings::settings;
    }

    // Leaves through the screen's own way back, which does nothing while the language panel is
    // open, so that panel has to be finished first.
    static void Close() {
        Settings::settings->GoBack();
        EXPECT_TRUE(RunUntil([] { return !Settings::settings; }, 5));
    }
};

// The legal links read whole, on one line and at the size of their neighbours, in every language: a second line
// would stand out of the link against the panel's edge, and a long word ("Nutzungsbedingungen") was made smaller.
TEST_F(SettingsTest, TheLegalLinksReadWholeAtTheirOwnSizeInEveryLanguage) {
    Open();
    // Zero means not measured yet. The first link in the first language sets the height, and every
    // later link in any language must match it within one unit.
    float lineHeight = 0;
    for (const std::string& language : localisation::AllowedLanguages()) {
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        RunFrames();
        // Taken anew for each language, after frames have run, because the texts and their
        // rectangles change with it.
        const std::vector<ui::VisibleItem> items = ui::VisibleItems();
        for (const char* link : {"terms", "privacy"}) {
            const auto control = std::ranges::find(items, std::string(link), &ui::VisibleItem::name);
            ASSERT_NE(control, items.end()) << link;
            // A link's control and its drawn words are separate items. The words are found as the
            // non-control item that carries the same text, and that item's rectangle is the one
            // measured.
            const auto words = std::ranges::find_if(items, [&](const ui::VisibleItem& item) {
                return !item.control && !item.text.empty() && control->text == item.text;
            });
            ASSERT_NE(words, items.end()) << link;
            // One unit of slack at the edges. With both the min and max corners inside, the whole
            // rectangle of the words is inside.
            const ui::Rect inside = control->rect.Grown(1);
            EXPECT_TRUE(inside.Contains(words->rect.min) && inside.Contains(words->rect.max))
                << language << ": " << words->text;
            if (lineHeight == 0) lineHeight = words->rect.Size().y;
            EXPECT_NEAR(words->rect.Size().y, lineHeight, 1) << language << ": " << words->text << " is resized";
        }
    }
    // The language is set through `localisation` and not on the screen, so the loop would
    // otherwise end on the last allowed language.
    localisation::TrySetLanguage(localisation::kEnglish);
}

TEST_F(SettingsTest, OneRowOfChoicesWhoseSideSwitchTurnsOnlyThePictures) {
    Settings& screen = Open();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnLeft) << "a first run stores the default side";
    EXPECT_FALSE(ControlsFlipped.Get());
    // The chosen option is the one whose button cannot be pressed; the checks below read the
    // choice in this way.
    EXPECT_FALSE(screen.RHC.button->interactable) << "the steering wheel is the first choice";
    EXPECT_EQ(screen.steeringCongrolImage->sprite, screen.rightSteering);
    // A horizontal scale of 1 is the picture as drawn, and -1 is its mirror image. The sprite
    // itself is not swapped.
    EXPECT_EQ(screen.steeringCongrolImage->Self().LocalScale().x, 1);

    screen.flipControlsToggle->Click();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_TRUE(ControlsFlipped.Get());
    EXPECT_TRUE(screen.rightHandPanel->IsActive()) << "the same row stays";
    EXPECT_FALSE(screen.RHC.button->interactable) << "and so does the choice";
    for (const Ref<ui::Image>& picture :
         {screen.steeringCongrolImage, screen.buttonControlsImage, screen.tiltCongrolImage})
        EXPECT_EQ(picture->Self().LocalScale().x, -1) << picture->sprite << " is seen from the other side";

    // Whatever the side, a choice reports the names of the one row.
    const std::pair<const char*, const char*> choices[] = {
        {"control_buttons", "touch_rhd"}, {"control_tilt", "tilt"}, {"control_wheel", "sterring_rhd"}};
    // The wheel comes last because it is already chosen at this point; after buttons and tilt,
    // tapping it is a real change. An unrelated event is sent before each check, so the test does
    // not demand that the tap alone sends the settings event.
    for (const auto& [control, label] : choices) {
        Tap(control);
        AnalyticsEvent("next_event").Add("any", 1).Send();
        EXPECT_EQ(LastSent("settings"), Format("controls='{0}'", label));
    }
    // `CurrentControl` holds 0 for the wheel, 1 for the buttons and 2 for tilt. Choosing one must
    // also release the mark of the one before.
    screen.SelectButtonsRight();
    EXPECT_EQ(CurrentControl.Get(), 1);
    EXPECT_FALSE(screen.RightHandButtonSelect.button->interactable);
    EXPECT_TRUE(screen.RHC.button->interactable);
    screen.SelectAccelerometer();
    EXPECT_EQ(CurrentControl.Get(), 2);

    // The older left-hand wheel, which this layout leaves out, still moves the side over.
    screen.rightHandToggle->Click();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnLeft);
    // Changes two stored values in one call: the side goes from left to right and the control from
    // 2 back to 0. The reopened screen below is checked against both.
    screen.SelectLHC();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_EQ(CurrentControl.Get(), 0);

    Close();
    Settings& again = Reopen();
    EXPECT_TRUE(again.flipControlsToggle->IsOn()) << "the side is read back";
    EXPECT_EQ(again.tiltCongrolImage->Self().LocalScale().x, -1);
    EXPECT_FALSE(again.RHC.button->interactable);
}

TEST_F(SettingsTest, TheControlsPageComesBackSoonAfterOpeningAndTheTabsFollowThePageThatShows) {
    Settings& screen = Open();
    screen.ShowTutorials();
    RunFrames();
    EXPECT_TRUE(screen.TutorialPanelButtonImage->IsOn());
    EXPECT_FALSE(screen.ControlPanelButtonImage->IsOn());
    // Long enough for the delayed turn to run, even though the tutorials were picked in the
    // meantime.
    RunFor(0.8f);
    EXPECT_TRUE(screen.controlsPanel->IsActive()) << "the delayed turn to the controls";
    EXPECT_FALSE(screen.tutorialsPanel->IsActive());
    EXPECT_TRUE(screen.ControlPanelButtonImage->IsOn()) << "its tab is lit with it";

    screen.ShowInstructorSelect(true);
    RunFrames();
    EXPECT_FALSE(screen.controlsPanel->IsActive());
    EXPECT_FALSE(screen.tutorialsPanel->IsActive());
    // The instructor dialog belongs to neither tab, so both go dark while it is up.
    EXPECT_FALSE(screen.ControlPanelButtonImage->IsOn() || screen.TutorialPanelButtonImage->IsOn());
    EXPECT_EQ(screen.SelectInstructor_p1->color, kWhite);
    Tap("close");
    RunFrames();
    EXPECT_FALSE(screen.selectInstructorPanel->IsActive());
    EXPECT_TRUE(screen.controlsPanel->IsActive()) << "the dialog's button leads back to the controls";
    // The first instructor's mark is white while the dialog shows and yellow once it has closed.
    EXPECT_EQ(screen.SelectInstructor_p1->color, (Color{0.96f, 0.85f, 0, 1}));

    // Each of the three control panels shows alone.
    screen.SelectTiltControls();
    EXPECT_TRUE(screen.tiltPanel->IsActive());
    EXPECT_FALSE(screen.rightHandPanel->IsActive());
    screen.SelectRightHandControls();
    EXPECT_TRUE(screen.rightHandPanel->IsActive());
    EXPECT_FALSE(screen.tiltPanel->IsActive());
}

TEST_F(SettingsTest, GoingBackAtOnceOverAPausedLevelLeavesItFrozenUnderThePauseScreen) {
    // A level that this screen stood in for the pause screen of, paused with the time running, as its pause screen
    // leaves it when it closes.
    Settings& screen = Open();
    // No level is loaded here; these three joined answers stand in for one that exists, is paused
    // and can be paused.
    LevelSession::controllerExists.Join([] { return true; });
    DeviceLevel::paused.Join([] { return true; });
    DeviceLevel::pausable.Join([] { return true; });
    // Starts from running time, so that the zero checked below can only come from going back. No
    // frame runs between the two, so the freeze must happen inside `GoBack()` itself.
    clocks::SetTimeScale(1);
    screen.GoBack();
    EXPECT_EQ(clocks::TimeScale(), 0) << "before the delayed turn to the controls could freeze it";
    EXPECT_NE(LastSent("screen_button_tap").find("source='pause'"), std::string::npos);
}

TEST_F(SettingsTest, AControlThisVersionDoesNotKnowLeavesTheMarksAsTheyAre) {
    // Outside the known 0 to 2, and stored before opening because the screen marks the choice as
    // it starts.
    CurrentControl = 7;
    Settings& screen = Open();
    for (const auto* choice : {&screen.RHC, &screen.RightHandButtonSelect, &screen.RHCTilt}) {
        EXPECT_TRUE(choice->button->interactable);
    }
    EXPECT_EQ(CurrentControl.Get(), 7) << "nothing is chosen for the player";
}

// The effects slider stores its level and sets the mixer; it sounds nothing of its own while it moves.
TEST_F(SettingsTest, TheEffectsSliderChangesTheLevelWithoutATapOfItsOwn) {
    Settings& screen = Open();
    ASSERT_TRUE(AudioManager::aud);
    // Waits for any sound left from opening to end; otherwise the last check could not tell it
    // from one made by the slider.
    ASSERT_TRUE(RunUntil([] { return !AudioManager::aud->screenSource->IsPlaying(); }, 5));
    screen.sfxSlider->SetValue(2);
    EXPECT_FLOAT_EQ(sfx, 2);
    EXPECT_FALSE(AudioManager::aud->screenSource->IsPlaying());
}

TEST_F(SettingsTest, EachCarKeepsItsOwnWholeTiltSensitivity) {
    Settings& screen = Open();
    // The stored number is a step that indexes the `sensitivity` table, not the factor: step 3
    // gives 0.8 and step 5 gives 1.0.
    EXPECT_EQ(tiltSensitivity, 3) << "a car without one starts at factor 0.8";
    screen.tiltSensitivitySlider->SetValue(5);
    EXPECT_EQ(tiltSensitivity, 5);
    EXPECT_FLOAT_EQ(sensitivity[tiltSensitivity], 1.0f);
    // Each car has its own key, made from its id. The fallback of -1 cannot be mistaken for a
    // stored step.
    EXPECT_FLOAT_EQ(prefs::GetFloat("sensitivity" + CurrentCar.Get(), -1), 5);
    Close();

    // Copied before `CurrentCar` is reassigned, to build the made-up id and to return to the first
    // car. The car changes only while the screen is closed, as the slider takes its value on
    // opening.
    const std::string first = CurrentCar;
    CurrentCar = first + "_other";
    EXPECT_FLOAT_EQ(Reopen().tiltSensitivitySlider->Value(), 3);
    Close();
    CurrentCar = first;
    EXPECT_FLOAT_EQ(Reopen().tiltSensitivitySlider->Value(), 5);
}

TEST_F(SettingsTest, TheLanguagePanelReportsTheLanguageItFirstOpenedOnAndHoldsTheBackButtonWhileOpen) {
    Settings& screen = Open();
    // The dropdown beside the panel changes the language before the panel first opens.
    const std::vector<std::string> allowed = localisation::AllowedLanguages();
    // The dropdown counts by position in the allowed languages, while the panel's toggles are
    // addressed by their own positions: French 1, German 3, Japanese 12.
    screen.LanguageChanged(static_cast<int>(std::ranges::find(allowed, "French") - allowed.begin()));
    ASSERT_EQ(localisation::Language(), "French");

    screen.ShowLanguageSelection();
    RunFrames();
    auto& panel = screen.languageSelectionPanel->Require<LanguageSelection>();
    screen.GoBack();
    RunFrames();
    EXPECT_TRUE(Settings::settings) << "the back button waits for the panel";
    EXPECT_TRUE(panel.AllLanguagesToggles.at(1)->IsOn()) << "French is shown chosen";

    // The click applies the language at once. Finalizing then reports it, closes the panel and
    // lets the back button work again.
    panel.AllLanguagesToggles.at(12)->Click();
    EXPECT_EQ(localisation::Language(), "Japanese");
    panel.FinalizeLanguageChanges();
    EXPECT_EQ(LastSent("select_language"), "default_language='french' change_language='japanese'");
    EXPECT_FALSE(screen.isLanguageSelection);

    EXPECT_EQ(allowed.at(screen.language->Value()), "Japanese") << "the dropdown beside it follows";

    // The dropdown changes it again; opened again in the same visit, the panel, which marks the language once, when
    // first made, still shows the toggle the player left on, and reports the language of its first opening.
    screen.LanguageChanged(static_cast<int>(std::ranges::find(allowed, "German") - allowed.begin()));
    screen.ShowLanguageSelection();
    RunFrames();
    EXPECT_TRUE(panel.AllLanguagesToggles.at(12)->IsOn()) << "Japanese, as left";
    EXPECT_FALSE(panel.AllLanguagesToggles.at(3)->IsOn()) << "German";
    panel.FinalizeLanguageChanges();
    // The reported change is the language in force, German, and not the toggle still lit for
    // Japanese.
    EXPECT_EQ(LastSent("select_language"), "default_language='french' change_language='german'");
    localisation::TrySetLanguage(localisation::kEnglish);
    Close();
}

TEST_F(SettingsTest, ClosingTheLanguagePanelRefreshesTheOpenScreensInTheirOrderAndFreesTheBackButtonOnTheWay) {
    Settings& screen = Open();
    std::vector<std::string> order;
    // Builds a callback that notes its name and whether the back button is held at the moment it
    // runs. It keeps a reference to `order`, so the list must outlive the refresh.
    const auto note = [&order](const char* screenName) {
        return [&order, screenName] {
            order.push_back(Format("{0}{1}", screenName, Settings::settings->isLanguageSelection ? " (held)" : ""));
        };
    };
    using Screen = LanguageSelection::Screen;
    // Joined in the reverse of the expected order, so the result cannot come from the order of
    // joining.
    LanguageSelection::JoinRefresh(Screen::ChapterSelect, note("hub"));
    LanguageSelection::JoinRefresh(Screen::Garage, note("garage"));
    LanguageSelection::JoinRefresh(Screen::GameOver, note("level end"));
    screen.ShowLanguageSelection();
    RunFrames();
    screen.languageSelectionPanel->Require<LanguageSelection>().FinalizeLanguageChanges();
    // Only the first refresh still sees the hold; it is released before the garage's turn.
    EXPECT_EQ(order, (std::vector<std::string>{"level end (held)", "garage", "hub"}));
    EXPECT_FALSE(screen.languageSelectionPanel->IsActive());
}

}  // namespace
