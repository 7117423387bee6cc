#include "game/weather/stage/weather_stage.h"

#include "engine/render/camera.h"
#include "game/core/constants/scene_names.h"
#include "game/theme/theme.h"
#include "game/weather/register.h"
#include "game/weather/tray/config_tray.h"
#include "game/weather/world/clean_up_controller.h"
#include "world/town/city.h"

namespace {

// A shopping street by the beach: shop fronts on one side, palms and the sea on the other. Metres.
constexpr Vec3 kEye{150, 1.7f, -437.5f};
constexpr Vec3 kLookAt{110, 2.6f, -438.5f};

}  // namespace

void BuildWeatherStage(Object& root) {
    City::Acquire(VNLGameConstants::cityNameLA)->AddTo(root.AddChild("Town"));
    AddWeather(root);

    Object& eye = root.AddChild("Main Camera", kEye);
    eye.tag = "MainCamera";
    eye.LookAt(kLookAt);
    eye.Add<Camera>().fieldOfView = 58;
    // The glass a driver would look through, wetted by the rainy presets.
    BuildRainEffect(eye.AddChild(kRainEffect));

    const ui::Node canvas = theme::Screen(root, "WeatherStageUI", theme::kHudOrder);
    auto& stage = root.Add<WeatherStage>();
    stage.tray = BuildWeatherTray(canvas, {-24, -24});
    stage.viewpoint = eye;
    theme::IconButton(canvas, "back", "back", {stage, &WeatherStage::Leave})
        .At(ui::kTopLeft, {theme::kMargin, -theme::kMargin});
    stage.wiper = theme::IconButton(canvas, "wiper", "wiper", {stage, [] { CleanUpController::toggleWiperEvent(); }})
                      .At(ui::kBottomRight, {-theme::kMargin, theme::kMargin})
                      .Hidden();

    // The lighter presets, which the tray leaves out.
    const ui::Node light = theme::Glass(canvas, "light_presets").Row(theme::kTight, theme::kTight);
    light.At(ui::kBottom, {0, theme::kMargin});
    using VNL::WaToD::ConfigPresets;
    AddPresetCard(light, ConfigPresets::LIGHT_FOG, "fog");
    AddPresetCard(light, ConfigPresets::LIGHT_RAIN, "rain");
    AddPresetCard(light, ConfigPresets::LIGHT_SNOW, "snow");
}
