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

ui::Node AddPresets(ui::Node tray) {
    ui::Node row = theme::Glass(tray, "presets").Row(theme::kTight, theme::kTight).Hidden();
    row.At(ui::kTopRight, {-theme::kButtonHeight - theme::kTight, 0});
    for (const auto& [preset, icon] : kButtons) {
        ui::Node card = theme::Card(row, ToLower(EnumName(preset))).Column(4, theme::kTight).Size(88, 80).OnClick({});
        theme::Icon(card, icon);
        theme::Caption(card, Tr("Weather." + EnumName(preset))).Tint(theme::kText).OneLine();
        card->Add<WaToD_ConfigChangeButton>().ConfigToChange = preset;
    }
    return row;
}

ui::Node AddIcon(WaToDConfigTray& tray, std::string_view name, std::string_view icon, bool opens) {
    return theme::IconButton(tray.Self(), name, icon, {tray, [&tray, opens] { tray.ToggleTrayState(opens); }});
}

}  // namespace

WaToDConfigTray& BuildWeatherTray(Object& canvas, Vec2 offset) {
    ui::Node box = ui::Box(canvas, "weather_tray").Size(theme::kButtonHeight).At(ui::kTopRight, offset);
    box->Add<ui::Group>();
    auto& tray = box->Add<WaToDConfigTray>();
    tray.openTrayButton = AddIcon(tray, "weather", "sun", true);
    tray.closeTrayButton = AddIcon(tray, "weather_close", "close", false).Hidden();

    Object& presets = AddPresets(box);
    const auto unfold = [&presets](float open) { presets.SetActive(open > 0).SetLocalScale({open, 1, 1}); };
    tray.trayAnimation = Tween(kSlideSeconds, {presets, unfold}).Reusable();
    tray.trayAnimation.Pause();
    return tray;
}
