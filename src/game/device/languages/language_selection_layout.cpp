/*
 * Builds the language panel as a hidden scrim that carries the LanguageSelection component, with a
 * titled grid of toggle tiles on top. A tile's toggle calls its language's select method and has
 * the selection recolour its text. The close button ends the visit through
 * FinalizeLanguageChanges.
 */
#include "game/device/languages/language_selection.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr int kColumns = 5;
constexpr Vec2 kTileSize{208, 64};

ui::Toggle& BuildTile(Node grid, LanguageSelection& selection, const char* language,
                      void (LanguageSelection::*select)(bool)) {
    const Node tile = Card(grid, ToLower(language)).Size(kTileSize.x, kTileSize.y);
    auto& toggle = tile->Add<ui::Toggle>();
    toggle.onLook = ui::Shape(tile, "chosen", kNight).Round(kRadius).Rim(kAmber, 3).Fill().Hidden();
    Label(tile, NativeName(language)).FontSize(kBodySize).Fill({kTight, 4}).OneLine();
    toggle.valueChanged.Bind(selection, select);
    toggle.valueChanged.Bind(selection, [&selection](bool) { selection.ChangeTextColor(); });
    // The first tile creates the group on the grid and later tiles find that same one.
    grid->GetOrAdd<ui::ToggleGroup>().Include(toggle);
    return toggle;
}

}  // namespace

Node BuildLanguagePanel(Node screen) {
    const Node scrim = Scrim(screen, "language_panel").Hidden();
    auto& selection = scrim->Add<LanguageSelection>();
    selection.languagePanel = scrim;

    const Node panel = Panel(scrim, "panel").Column(kMargin, kWide).PopIn();
    Title(panel, Tr("SettingsScreen.Language"));
    const Node grid = ui::Box(panel, "tiles").Grid(kColumns, 12);
    // Languages and select methods are paired by index, so both tables must keep the same order.
    for (std::size_t i = 0; i < LanguageSelection::kLanguages.size(); ++i) {
        selection.AllLanguagesToggles.push_back(
            BuildTile(grid, selection, LanguageSelection::kLanguages[i], kLanguageSelects[i]));
    }
    CloseButton(panel, {selection, &LanguageSelection::FinalizeLanguageChanges});
    return scrim;
}
