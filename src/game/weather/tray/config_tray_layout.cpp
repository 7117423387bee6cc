/*
 * Builds the tray's object tree: an icon that opens it, a hidden icon that closes it, and a hidden
 * row of preset cards. Both icons call ToggleTrayState on the tray, and the tween made here gives
 * it the means to unfold the row. Each card carries its own WaToD_ConfigChangeButton, so the tray
 * needs no knowledge of the presets.
 */
#include "game/theme/theme.h"
#include "game/weather/tray/config_tray.h"

namespace {

using VNL::WaToD::ConfigPresets;

constexpr std::pair<ConfigPresets, const char*> kButtons[] = {
    {ConfigPresets::DAY, "sun"},        {ConfigPresets::DUSK, "cloud"},
    {ConfigPresets::NIGHT, "moon"},     {ConfigPresets::DAY_NIGHT_CYCLE, "clock"},
    {ConfigPresets::HEAVY_FOG, "fog"},  {ConfigPresets::HEAVY_RAIN, "rain"},
    {ConfigPresets::HEAVY_SNOW, "snow"}};
constexpr float kSlideSeconds = 0.25f;
constexpr Vec2 kCardSize{88, 80};

}  // namespace

ui::Node AddPresetCard(ui::Node row, ConfigPresets preset, std::string_view icon) {
    ui::Node card = theme::Card(row, ToLower(EnumName(preset))).Column(4, theme::kTight).Size(kCardSize.x, kCardSize.y);
    // The empty handler makes the card clickable; the change of preset is left to the
    // WaToD_ConfigChangeButton added below.
    card.OnClick({});
    theme::Icon(card, icon);
    theme::Caption(card, Tr("Weather." + EnumName(preset))).Tint(theme::kText).OneLine();
    card->Add<WaToD_ConfigChangeButton>().ConfigToChange = preset;
    return card;
}

namespace {

ui::Node AddPresets(ui::Node tray) {
    // Counted from the table, so a new entry widens the row by itself. Seven cards take 7 * 88 =
    // 616 plus eight gaps of kTight, one between neighbours and one at either end.
    constexpr float cards = std::size(kButtons);
    ui::Node row = theme::Glass(tray, "presets").Row(theme::kTight, theme::kTight).Hidden();
    // Sized up front, so that it opens leftwards from the icon.
    row.Size(cards * kCardSize.x + (cards + 1) * theme::kTight, kCardSize.y + 2 * theme::kTight);
    row.At(ui::kTopRight, {-theme::kButtonHeight - theme::kTight, 0});
    for (const auto& [preset, icon] : kButtons) AddPresetCard(row, preset, icon);
    return row;
}

ui::Node AddIcon(WaToDConfigTray& tray, std::string_view name, std::string_view icon, bool opens) {
    return theme::IconButton(tray.Self(), name, icon, {tray, [&tray, opens] { tray.ToggleTrayState(opens); }});
}

}  // namespace

WaToDConfigTray& BuildWeatherTray(Object& canvas, Vec2 offset) {
    ui::Node box = ui::Box(canvas, "weather_tray").Size(theme::kButtonHeight).At(ui::kTopRight, offset);
    box->Add<ui::Group>();
    // The presets open leftwards across the top of the screen: they lie over the minimap while the player picks one.
    box->Add<ui::Canvas>().order = theme::kHudOrder + 2;
    auto& tray = box->Add<WaToDConfigTray>();
    tray.openTrayButton = AddIcon(tray, "weather", "sun", true);
    // Hidden at first, to match the closed row.
    tray.closeTrayButton = AddIcon(tray, "weather_close", "close", false).Hidden();

    Object& presets = AddPresets(box);
    // At 0 the row is inactive, not merely flat; at 0.5 it shows at half its width and full
    // height.
    const auto unfold = [&presets](float open) { presets.SetActive(open > 0).SetLocalScale({open, 1, 1}); };
    tray.trayAnimation = Tween(kSlideSeconds, {presets, unfold}).Reusable();
    // Paused at once, so that building the tray does not unfold it.
    tray.trayAnimation.Pause();
    return tray;
}
