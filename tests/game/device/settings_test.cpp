#include "game/device/settings/settings.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/level/hud/hud_prefs.h"
#include "support/services_test.h"

namespace {

using namespace VNLGameConstants;

class SettingsTest : public ServicesTest {
protected:
    static Settings& Open() {
        LaunchToEmptyScene();
        return Reopen();
    }

    static Settings& Reopen() {
        scenes::Load(sceneNameSettings, scenes::Mode::Additive);
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Settings::settings); }, 5));
        RunFrames();
        return *Settings::settings;
    }

    static void Close() {
        Settings::settings->GoBack();
        EXPECT_TRUE(RunUntil([] { return !Settings::settings; }, 5));
    }
};

TEST_F(SettingsTest, EachSideHasItsOwnRowAndTheChoiceIsMarkedOnBoth) {
    Settings& screen = Open();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnLeft) << "a first run stores the default side";
    EXPECT_FALSE(ControlsFlipped.Get());
    EXPECT_TRUE(screen.rightHandPanel->IsActive());
    EXPECT_FALSE(screen.leftHandPanel->IsActive());
    EXPECT_FALSE(screen.RHC.button->interactable) << "the steering wheel is the first choice";
    EXPECT_FALSE(screen.tiltPanel->IsActive());

    screen.flipControlsToggle->Click();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_TRUE(ControlsFlipped.Get());
    EXPECT_TRUE(screen.leftHandPanel->IsActive());
    EXPECT_FALSE(screen.rightHandPanel->IsActive());

    screen.SelectButtons();
    EXPECT_EQ(CurrentControl.Get(), 1);
    EXPECT_FALSE(screen.LeftHandButtonSelect.button->interactable);
    EXPECT_FALSE(screen.RightHandButtonSelect.button->interactable) << "the other side shows the same choice";
    EXPECT_TRUE(screen.LHC.button->interactable);

    screen.SelectAccelerometer();
    EXPECT_TRUE(screen.tiltPanel->IsActive()) << "tilt shows its sensitivity";

    // Back on the right-hand side, choosing the left-hand wheel moves the side over with it.
    screen.rightHandToggle->Click();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnLeft);
    screen.SelectLHC();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_EQ(CurrentControl.Get(), 0);
    EXPECT_FALSE(screen.tiltPanel->IsActive());

    Close();
    Settings& again = Reopen();
    EXPECT_TRUE(again.flipControlsToggle->IsOn()) << "the side is read back";
    EXPECT_TRUE(again.leftHandPanel->IsActive());
    EXPECT_FALSE(again.LHC.button->interactable);
}

TEST_F(SettingsTest, AControlThisVersionDoesNotKnowLeavesTheMarksAsTheyAre) {
    CurrentControl = 7;
    Settings& screen = Open();
    for (const auto* choice : {&screen.RHC, &screen.RightHandButtonSelect, &screen.RHCTilt}) {
        EXPECT_TRUE(choice->button->interactable);
    }
    EXPECT_EQ(CurrentControl.Get(), 7) << "nothing is chosen for the player";
}

TEST_F(SettingsTest, EachCarKeepsItsOwnWholeTiltSensitivity) {
    Settings& screen = Open();
    EXPECT_EQ(tiltSensitivity, 3) << "a car without one starts at factor 0.8";
    screen.tiltSensitivitySlider->SetValue(5);
    EXPECT_EQ(tiltSensitivity, 5);
    EXPECT_FLOAT_EQ(sensitivity[tiltSensitivity], 1.0f);
    EXPECT_FLOAT_EQ(prefs::GetFloat("sensitivity" + CurrentCar.Get(), -1), 5);
    Close();

    const std::string first = CurrentCar;
    CurrentCar = first + "_other";
    EXPECT_FLOAT_EQ(Reopen().tiltSensitivitySlider->Value(), 3);
    Close();
    CurrentCar = first;
    EXPECT_FLOAT_EQ(Reopen().tiltSensitivitySlider->Value(), 5);
}

}  // namespace
