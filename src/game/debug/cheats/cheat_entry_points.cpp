#include "game/debug/cheats/cheat_entry_points.h"

#include "game/debug/cheats/cheat_buttons.h"
#include "game/debug/cheats/cheat_panel_handler.h"
#include "game/device/quality/quality_components.h"
#include "game/theme/theme.h"

void AddCheatEntryPoints(Object& hub) {
    const ui::Node screen = hub;
    theme::Secondary(screen, "cheat", "Cheats", {})
        .At(ui::kBottomLeft, {theme::kMargin, theme::kMargin})
        ->Add<CheatButton>();
    // The older cheat screen's buttons and switches; like the button above, each is gone as soon as it is made.
    screen->AddChild("crate_cheat").Add<VIPCrateCheatButton>();
    screen->AddChild("win_lose_cheat").Add<WinLoseButtonsCheat>();
    screen->AddChild("debug_toggle").Add<CHEATDebugOn>();
    screen->AddChild("in_game_toggle").Add<CHEATINGAME>();
    screen->AddChild("interstitials_toggle").Add<CHEATOnlyIntestitialAds>();
    screen->AddChild("test_ads_toggle").Add<CHEATTestADsToggle>();
    screen->AddChild("instance_id").Add<FirebaseInstanceIDDisplay>();
    theme::Caption(screen, DisplayBuildInfo::GetVersionInfo())
        .Named("version")
        .At(ui::kBottom)
        ->Add<DisplayBuildInfo>();

    Object& handlerObject = ui::Box(screen, "cheat_panel_handler").Fill();
    CheatPanelHandler& handler = handlerObject.Add<CheatPanelHandler>();
    // Only the handler's own object and the quality panel are removed, so the cheat panel sits under the handler.
    handler.cheatPanel = theme::Panel(handlerObject, "cheat_panel").At(ui::kCentre);
    handler.displayQualityPanel =
        theme::Panel(screen, "quality_panel").At(ui::kTop).Column(theme::kGap, theme::kMargin);
    const ui::Node qualityPanel = handler.displayQualityPanel.Get() ? ui::Node(*handler.displayQualityPanel) : screen;
    theme::Label(qualityPanel, "Quality");
    const ui::Node report = theme::Caption(qualityPanel, "").Named("quality_report");
    report->Add<DisplayQualityInfo>().displayQualityInfoText = report;
}

void AddHudCheatEntryPoints(Object& controls) {
    const ui::Node panel = controls;
    panel->AddChild("in_level_cheat").Add<InGameCheatModeButtonBase>();
    // The older HUD's car-change button: it hides itself when it starts.
    theme::IconButton(panel, "change_car", "garage", {}).At(ui::kTopLeft)->Add<ChangeCarCheat>();
}
