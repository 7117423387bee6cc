/*
 * Checks the panel that picks the side of the steering wheel, with a running level and without
 * one. A choice is stored, the HUD lays its controls out from the stored value, and the button of
 * the side in use is blocked. The names run crosswise: SelectRHC stores the wheel on the left and
 * SelectLHC stores it on the right.
 */
#include "engine/ui/controls.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/older_level_controls.h"
#include "level_test.h"

namespace {

TEST_F(LevelTest, TheChosenSideIsStoredBeforeTheControlsAreLaidOut) {
    hud_prefs::drive = hud_prefs::kWheelOnRight;
    LoadLevel();
    Level().StartLevel();
    // The HUD has to be up before a side is chosen, because the checks on currentDrive depend on
    // it laying out the controls.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(UIManager::ui()); }, 10));
    ControlSelect* panel = nullptr;
    Build([&] {
        Object& object = Object::Create("ControlSelect");
        panel = &object.Add<ControlSelect>();
        panel->LHC = object.AddChild("left").Add<ui::Button>();
        panel->RHC = object.AddChild("right").Add<ui::Button>();
    });
    EXPECT_FALSE(panel->LHC->interactable) << "the stored side is the one chosen";
    EXPECT_TRUE(panel->RHC->interactable);

    panel->SelectRHC();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnLeft);
    // The HUD laid the controls out from the new choice, not the old one.
    EXPECT_EQ(Level().currentDrive, GameManager::allDrives::LEFT_HAND);
    EXPECT_FALSE(panel->RHC->interactable);
    EXPECT_TRUE(panel->LHC->interactable);

    panel->SelectLHC();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_EQ(Level().currentDrive, GameManager::allDrives::RIGHT_HAND);
}

// LHC starts out blocked because the wheel is stored on the right. SelectRHC frees it, yet the
// stored side stays as it was.
TEST_F(LevelTest, WithoutALevelTheRightHandChoiceOnlyMovesTheButtons) {
    hud_prefs::drive = hud_prefs::kWheelOnRight;
    ControlSelect* panel = nullptr;
    Build([&] {
        Object& object = Object::Create("ControlSelect");
        panel = &object.Add<ControlSelect>();
        panel->LHC = object.AddChild("left").Add<ui::Button>();
        panel->RHC = object.AddChild("right").Add<ui::Button>();
    });
    panel->SelectRHC();
    EXPECT_EQ(hud_prefs::drive.Get(), hud_prefs::kWheelOnRight);
    EXPECT_TRUE(panel->LHC->interactable);
}

}  // namespace
