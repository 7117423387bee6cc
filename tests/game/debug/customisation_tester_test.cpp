/*
 * Drives the customisation tester through its buttons while the garage's car is on show, then
 * reads the outcome from the car's customisation, the camera system and the colour picker. SetUp
 * has to bring up the intro, the garage and the tester's scene in that order, and waits for the
 * car before a test may tap anything. CarCustomisation and CarCameraSystem are reached through
 * their shared instances, which is why SetUp asserts both at its end.
 */
#include "game/debug/customisation/car_customisation_tester.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/core/score_manager.h"
#include "game/customisation/car_customisation.h"
#include "game/debug/scenes/developer_scenes.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "support/services_test.h"

namespace {

/// The tester's scene of a developer run, over the garage's car on show.
class CustomisationTesterTest : public ServicesTest {
protected:
    void SetUp() override {
        // Switched on before the launch and off again in TearDown, since the setting belongs to
        // the platform layer and not to this fixture, and would otherwise stay on for later tests.
        platform::SetDeveloper(true);
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        scenes::Load(VNLGameConstants::sceneNameGarage);
        // Loaded on top of the garage instead of replacing it, because the tester works on the car
        // that the garage shows.
        scenes::Load(developer_scenes::kCustomisationTester, scenes::Mode::Additive);
        // The garage's instance is checked before its car, as neither need exist during the first
        // polls.
        ASSERT_TRUE(RunUntil([] { return BaseGarage::_inst && BaseGarage::_inst->CarOnShow(); }, 10));
        RunFor(1);
        ASSERT_TRUE(CarCustomisation::instance && CarCameraSystem::instance);
    }
    void TearDown() override { platform::SetDeveloper(false); }

    static Object* FittedSpoiler() { return CarCustomisation::instance->SpoilerAnchor->FindChild("Spoiler"); }
    static bool Shows(const Ref<VirtualCamera>& camera) { return camera && camera->IsEnabled(); }
};

TEST_F(CustomisationTesterTest, AModeFitsTheSelectedOptionAndTheResetOfTheModeBeforeColourTakesItOff) {
    // The whole store is compared as text, so a change to any key while options are tried on would
    // show, not only one to a key the test knows about.
    const std::string storedBefore = prefs::ToJson().Dump();
    const int coinsBefore = ScoreManager::GetCoinBalance();
    Tap("option_2");  // Selected before any mode listens: nothing changes yet.
    EXPECT_FALSE(FittedSpoiler());
    Tap("mode_spoiler");
    EXPECT_TRUE(FittedSpoiler()) << "entering the mode fits the selected option at once";
    EXPECT_TRUE(Shows(CarCameraSystem::instance->SpoilerCam));
    Tap("mode_paint");
    Tap("tester_reset");
    RunFrames(2);
    EXPECT_FALSE(FittedSpoiler()) << "the colour mode keeps the reset of the mode before it";
    EXPECT_EQ(prefs::ToJson().Dump(), storedBefore);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coinsBefore);
}

TEST_F(CustomisationTesterTest, TheSpoilerModeShowsTheSpoilersColourOnThePickerWhichThenChangesNothing) {
    const auto* tester = FindComponent<CarCustomisationTester>();
    ASSERT_TRUE(tester && tester->SpoilerColorPicker);
    VNL::UI::ColorPicker& picker = *tester->SpoilerColorPicker;
    // A model built after the colour was stored does not show it: the picker follows what the spoiler shows.
    CarCustomisation::instance->Set_spoilerColor(Color{0, 0, 1, 1});
    ASSERT_TRUE(CarCustomisation::instance->SpoilerMaterial);
    CarCustomisation::instance->SpoilerMaterial->SetColor("_Color", Color{1, 0, 0, 1});
    int picked = 0;
    // Attached before the mode is entered, so that a pick raised by merely showing the colour
    // would be counted as well.
    picker.onColorPicked.Add(picker, [&](Color) { ++picked; });
    Tap("mode_spoiler");
    EXPECT_EQ(picker.pickedColor, (Color{1, 0, 0, 1})) << "the spoiler's colour as shown, not the stored one";
    EXPECT_EQ(picked, 0) << "showing the colour is no pick";
    const Vec3 marker = picker.picker->LocalPosition();
    EXPECT_LT(marker.x, 0) << "pure red stands at the left end of the hues";

    Tap("spoiler_colour");
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(CarCustomisation::instance->_spoilerColor(), (Color{0, 0, 1, 1}))
        << "the tester gives the picker no listener";
    // The tap raised a pick, but the colour set at the start is still blue and the one on show
    // still red: neither followed the picker.
    EXPECT_EQ(CarCustomisation::instance->spoilerColor(), (Color{1, 0, 0, 1}));
}

TEST_F(CustomisationTesterTest, BackToTheModesCameraComesTwoSecondsLaterUnlessTheFreeCameraIsChosenMeanwhile) {
    Tap("mode_neon");
    ASSERT_TRUE(Shows(CarCameraSystem::instance->FreeLookCam));
    Tap("camera_back");
    // Leaves 0.2 s beyond the two-second return.
    RunFor(2.2f);
    EXPECT_FALSE(Shows(CarCameraSystem::instance->FreeLookCam)) << "neon returns to the default camera, not its own";

    Tap("free_camera");
    Tap("camera_back");
    // The free camera is chosen again 1 s into the wait. At the final check 3 s have passed since
    // the tap on back, so a return that was still pending would have happened by then.
    RunFor(1);
    Tap("free_camera");
    RunFor(2);
    EXPECT_TRUE(Shows(CarCameraSystem::instance->FreeLookCam)) << "the free camera cancels the return";
}

}  // namespace
