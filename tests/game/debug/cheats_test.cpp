/*
 * Covers the cheat buttons, the cheat panel's handler and the build info line, in a game launched
 * to an empty scene. The scene tests build their objects inside the LoadScene callback, note there
 * what was made, then run two frames and look the objects up again to see which are gone or
 * hidden. The other tests call static functions and read the result back from prefs, the dropdowns
 * or the current render quality. Prefs and quality are held outside the scene, so these tests put
 * them in a known state before they act.
 */
#include "engine/render/quality.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/text_field.h"
#include "game/core/constants/versions.h"
#include "game/debug/cheats/cheat_buttons.h"
#include "game/debug/cheats/cheat_entry_points.h"
#include "game/debug/cheats/cheat_panel_handler.h"
#include "game/level/debug_link.h"
#include "game/theme/theme.h"
#include "support/services_test.h"

namespace {

class CheatsTest : public ServicesTest {
protected:
    void SetUp() override { LaunchToEmptyScene(); }
};

TEST_F(CheatsTest, EveryEntryPointLeavesTheSceneAsItIsMadeAndTakesOnlyWhatItShould) {
    LoadScene([](Object& root) {
        root.AddChild("cheat").Add<CheatButton>();
        root.AddChild("crate cheat").Add<VIPCrateCheatButton>();
        root.AddChild("debug toggle").Add<CHEATDebugOn>();
        root.AddChild("in-level cheat").Add<InGameCheatModeButtonBase>();
        root.AddChild("version").Add<DisplayBuildInfo>();
        Object& handler = root.AddChild("panel handler");
        CheatPanelHandler& panel = handler.Add<CheatPanelHandler>();
        panel.cheatPanel = handler.AddChild("cheat panel");
        // This panel hangs under the root, so unlike "cheat panel", a child of the handler's
        // object, it cannot vanish merely because the handler's object does. Its absence after two
        // frames shows that the handler deals with the panels it refers to, wherever they sit.
        panel.displayQualityPanel = root.AddChild("quality panel");
        root.AddChild("neighbour");
    });
    RunFrames(2);
    for (const char* gone : {"cheat", "crate cheat", "debug toggle", "in-level cheat", "version", "panel handler",
                             "cheat panel", "quality panel"}) {
        EXPECT_FALSE(FindObject(gone)) << gone;
    }
    EXPECT_TRUE(FindObject("neighbour"));
}

TEST_F(CheatsTest, TheHubsEntryPointsAreGoneBeforeItIsDrawn) {
    const std::vector<std::string> entryPoints = {
        "cheat",           "version",        "cheat_panel_handler", "cheat_panel",    "quality_panel",
        "crate_cheat",     "win_lose_cheat", "debug_toggle",        "in_game_toggle", "interstitials_toggle",
        "test_ads_toggle", "instance_id"};
    // Filled inside the callback, before any frame has run, because the same objects are expected
    // to be gone two frames later. Names are added in the order of `entryPoints`, so a plain
    // comparison of the two lists shows which one was not made.
    std::vector<std::string> made;
    LoadScene([&](Object& root) {
        const ui::Node screen = theme::Screen(root, "Hub");
        theme::Primary(screen, "play", "Play", {});
        AddCheatEntryPoints(screen);
        for (const std::string& name : entryPoints) {
            if (root.FindDescendant(name)) made.push_back(name);
        }
    });
    EXPECT_EQ(made, entryPoints) << "the hub carries every entry point, the older cheat screen's too";
    RunFrames(2);
    EXPECT_TRUE(FindObject("play"));
    for (const std::string& gone : entryPoints) EXPECT_FALSE(FindObject(gone)) << gone;
}

TEST_F(CheatsTest, TheHudsCheatsLeaveAsTheyAreMadeAndTheCarChangeButtonHidesWhenItStarts) {
    // Stops the test when the hook is unset, since it is called in the callback below.
    ASSERT_TRUE(LevelDebug::addHudCheats) << "every level's HUD is given its cheat entry points";
    bool inLevelMade = false;
    // Kept from the moment the button is made, because the last check needs the same object after
    // it has been made inactive.
    Ref<Object> changeCar;
    LoadScene([&](Object& root) {
        Object& controls = root.AddChild("controls");
        LevelDebug::addHudCheats(controls);
        inLevelMade = controls.FindDescendant("in_level_cheat") != nullptr;
        if (Object* button = controls.FindDescendant("change_car")) changeCar = *button;
    });
    EXPECT_TRUE(inLevelMade);
    ASSERT_TRUE(changeCar && changeCar->Get<ChangeCarCheat>());
    RunFrames(2);
    EXPECT_FALSE(FindObject("in_level_cheat"));
    EXPECT_FALSE(changeCar->IsActive()) << "hidden when it starts";
}

TEST_F(CheatsTest, UnlockingLessonsTakesAWholeCount) {
    const struct {
        const char* text;
        int unlocked;  ///< Lessons 0 to this less one; -1 for a text that changes nothing.
    } cases[] = {{"3", 3}, {"0", 0}, {"", -1}, {"2x", -1}, {"x", -1}};
    for (const auto& [text, unlocked] : cases) {
        SCOPED_TRACE(text);
        // The keys outlive a case, so the five that are checked are removed first. Otherwise the
        // three left by "3" would still be there when "0" is tried.
        for (int n = 0; n < 5; ++n) prefs::Delete("islevelunlocked_Level_1_" + std::to_string(n));
        LoadScene([&](Object& root) { root.AddChild("field").Add<ui::TextField>().SetValue(text); });
        CheatButton::UnlockScolvarLevels(*FindObject("field")->Get<ui::TextField>());
        // With 3, keys 0, 1 and 2 must exist and 3 and 4 must not. With 0 or -1 the comparison is
        // false for every n, so no key may appear at all.
        for (int n = 0; n < 5; ++n) EXPECT_EQ(prefs::Has("islevelunlocked_Level_1_" + std::to_string(n)), n < unlocked);
    }
}

TEST_F(CheatsTest, TheQualityOverrideIsStoredAndSwitchesOnlyForALevelThatExists) {
    // Begins at another level than the one chosen next, so that reading "High" proves a switch
    // took place.
    render::SetQualityLevel("Medium");
    CheatPanelHandler::onValueChangedQuality(3);
    EXPECT_EQ(render::CurrentQuality().name, "High");
    EXPECT_EQ(CheatPanelHandler::OverrideQuality(), 3);
    // 0 stands for no override, and 5 and -1 lie outside the choices 1 to 4. Each is still stored
    // as given, while the quality stays at the "High" set by the 3 above.
    for (int level : {0, 5, -1}) {
        CheatPanelHandler::onValueChangedQuality(level);
        EXPECT_EQ(CheatPanelHandler::OverrideQuality(), level);
        EXPECT_EQ(render::CurrentQuality().name, "High") << "no override, or none to switch to, leaves the level";
    }
    CheatPanelHandler::OnValueChangedAdsInitType(2);
    EXPECT_EQ(prefs::GetInt(CheatPanelHandler::kAdsInitTypeKey), 2);
}

TEST_F(CheatsTest, ShowingThePanelPutsTheStoredQualityInForceAsAChoiceWould) {
    CheatPanelHandler::OverrideQuality(4);
    CheatPanelHandler::AdsInitType(1);
    // The stored choice is 4, yet the quality in force is set to "Low", so the "Max" read at the
    // end can only come from showing the stored choices.
    render::SetQualityLevel("Low");
    ui::Dropdown* quality = nullptr;
    ui::Dropdown* ads = nullptr;
    LoadScene([&](Object& root) {
        quality = &root.AddChild("quality").Add<ui::Dropdown>();
        quality->SetOptions({"No override", "Low", "Medium", "High", "Max"});
        // Links the dropdown to the quality setting as a real panel would: a new value passes
        // through onValueChangedQuality, where 4 selects "Max", the fifth option counted from 0.
        quality->valueChanged.Add(root, [](int level) { CheatPanelHandler::onValueChangedQuality(level); });
        ads = &root.AddChild("ads").Add<ui::Dropdown>();
        ads->SetOptions({"Standard", "Consent first", "Test placards"});
    });
    CheatPanelHandler::ShowStoredChoices(quality, ads);
    EXPECT_EQ(quality->Value(), 4);
    EXPECT_EQ(ads->Value(), 1);
    EXPECT_EQ(render::CurrentQuality().name, "Max");
}

TEST_F(CheatsTest, TheVersionLineNamesTheGameItsVersionAndItsCode) {
    // Set here so that the expected text does not hang on the version the launch left behind. The
    // value is a float, so the test also holds its printed form to "1.1", without the digits of
    // its rounding error. The code in brackets is not set here and has to change along with the
    // game's own.
    VNLGameConstants::ApplicationVersion = 1.1f;
    EXPECT_EQ(DisplayBuildInfo::GetVersionInfo(), "Pardovix v1.1(1000028)");
}

}  // namespace
