/*
 * Builds the HUD's scene in code and leaves its widgets in the fields of `UIManager`, which drives
 * them afterwards. `Build` creates the manager first, because the functions that add the parts
 * take it by reference and fill it in. Parts added later to a canvas lie over earlier ones, so the
 * order of the calls is also the order of the layers. `RegisterHud` ties the same builder to two
 * scene names.
 */
#include "game/level/hud/hud_layout.h"
#include "game/level/debug_link.h"
#include "game/level/property_link.h"

#include "engine/scene/scenes.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/screen/screen_fitting.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/register.h"
#include "game/level/links/ads_link.h"
#include "game/level/links/navigation_link.h"
#include "game/weather/tray/config_tray.h"

namespace hud_layout {
namespace {

const Vec2 kReferenceSize{1000, 600};
constexpr int kLeastLives = 3;

void AddHealth(ui::Node panel, UIManager& hud) {
    const ui::Node health = theme::Glass(panel, "health").Round().At(ui::kTopLeft, {20, -14}).Row(10, {3, 3, 18, 3});
    hud.instructorFace = AddFace(health, 48);
    // The order sets the lengths: the count starts at 3 and grows by one a bar, so the bars get 3,
    // 4, 5 and 6 segments. `UIManager::UpdateDamage` compares these lengths with the level's
    // `maxDamage`; a level with any other number shows no bar.
    const struct {
        Ref<Object>& panel;
        std::vector<Ref<ui::Image>>& lives;
    } bars[] = {{hud.healthPanel3, hud.lives3Health},
                {hud.healthPanel4, hud.lives4Health},
                {hud.healthPanel5, hud.lives5Health},
                {hud.healthPanel6, hud.lives}};
    int lives = kLeastLives;
    for (const auto& bar : bars) {
        // Rows start hidden, and `UIManager::UpdateDamage` reveals the one that fits.
        const ui::Node row = ui::Row(health, -2).Hidden();
        bar.panel = row;
        for (int i = 0; i < lives; ++i)
            bar.lives.push_back(ui::Picture(row, "life", hud_art::damageGreen).Size(27, 18));
        ++lives;
    }
    // The portrait and all the bars are children of this glass, so `UIManager::ShowHealth`
    // switches them together through one entry.
    hud.objectsToHideOnInstructorPopUp = {health};
}

}  // namespace

// The result is the inner picture and not the disc, so a caller can change the expression while
// the disc stays as it is.
ui::Image& AddFace(ui::Node parent, float size) {
    const ui::Node disc =
        ui::Box(parent, "portrait").Gradient(Lerp(theme::kBlue, kWhite, 0.55f), theme::kBlue).Round().Size(size);
    return ui::Picture(disc, "face", "Char/Katie_happy").Fill().Round().Rim(kWhite, 2).As<ui::Image>();
}

void AddReadouts(ui::Node panel, UIManager& hud) {
    AddHealth(panel, hud);

    const ui::Node speed = theme::Glass(panel, "speed")
                               .Round()
                               .Size(176, 54)
                               .At(ui::kTopRight, {-12, -14})
                               .Row(theme::kTight, {14, 0, 18, 0});
    theme::Icon(speed, "speed", 30).Tint(theme::kAmber);
    hud.speedText =
        theme::Label(speed, Tr("HUD.Speed", 0)).Font(text::Font::Heavy).FontSize(27).OneLine().Align(ui::kRight).Grow();

    hud.timer = theme::Chip(panel, "timer", "timer", "").At(ui::kTopRight, {-12, -76});
    const ui::Node coins = theme::Chip(panel, "coins", "coin", "").At(ui::kTopRight, {-196, -17});
    // One chip fills two fields, as the object to show or hide and as the text to write.
    hud.coinsPanel = coins;
    hud.coinsText = coins;
}

void Build(Object& root) {
    UIManager& hud = root.AddChild("UIManager").Add<UIManager>();
    const ui::Node canvas = theme::Screen(hud.Self(), "HUD", theme::kHudOrder);
    canvas.As<ui::Canvas>().referenceSize = kReferenceSize;
    canvas->Add<IpadFitGameControls>();

    // The first-run panel lies under the controls, so that a pedal can close it too.
    AddTutorial(canvas, hud);
    // `UIManager::FreezeAndOpenPause` switches this panel off, and all that is added to it goes
    // too. The tutorial and the notices hang on the canvas itself and are not hidden with it.
    const ui::Node panel = ui::Box(canvas, "controls").Fill().FadeIn();
    hud.onScreenUIPanel = panel;
    AddReadouts(panel, hud);
    AddDrivingControls(panel, hud);
    for (const auto& add : LevelProperty::hudButtons) add(panel);
    // An unset hook adds nothing, just as an empty list of property buttons does above.
    if (LevelDebug::addHudCheats) LevelDebug::addHudCheats(panel);
    AddHints(panel, hud);
    hud.waToDConfigTray = BuildWeatherTray(panel, {-84, -80});
    AddNotices(canvas, hud);

    // This canvas keeps its own reference size, since `AddPolicePanel` expects the scale of the
    // menus and not the HUD's larger units.
    const ui::Node overlay = theme::Screen(hud.Self(), "Overlay", theme::kHudOrder + 2);
    BuildNightTutorial(overlay);
    AddPolicePanel(overlay, hud);
    theme::Screen(root, "Popups", theme::kPopupOrder)->Add<PopupCanvas>(VNLGameConstants::sceneNameHUD);
}

}  // namespace hud_layout

void RegisterHud() {
    JoinLevelToAds();
    JoinLevelToNavigation();
    scenes::Register(VNLGameConstants::sceneNameHUD, hud_layout::Build);
    // The same HUD: it serves free drive as well. Out of the build, so that the places of the others stay.
    scenes::Register(UIManager::kFreeDriveScene, hud_layout::Build, false);
}
