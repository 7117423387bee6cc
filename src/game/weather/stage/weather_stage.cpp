#include "game/weather/stage/weather_stage.h"

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/theme/theme.h"
#include "game/weather/config_manager.h"
#include "game/weather/register.h"
#include "game/weather/tray/config_tray.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/weather_particles.h"
#include "world/town/town.h"

namespace {

// A shopping street by the beach: shop fronts on one side, palms and the sea on the other. Metres.
constexpr Vec3 kEye{150, 1.7f, -437.5f};
constexpr Vec3 kLookAt{110, 2.6f, -438.5f};

void BuildStage(Object& root) {
    town::AddTown(root.AddChild("Town"));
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

}  // namespace

void WeatherStage::OnEnable() {
    CleanUpController::toggleRainEvent.Add(*this, [this](bool raining) { wiper->SetActive(raining); });
}

void WeatherStage::OnDisable() {
    CleanUpController::toggleRainEvent.Remove(*this);
}

void WeatherStage::OnStart() {
    Start(ShowTray());
    if (const auto particles = VNL::WaToD::WeatherParticles::instance) particles->SetParticleParent(*viewpoint);
    if (const auto manager = VNL::WaToD::VNL_WaToD_ConfigManager::instance) manager->Initialise();
}

void WeatherStage::Update() {
    if (input::KeyDown(Key::Escape)) Leave();
}

void WeatherStage::Leave() {
    VNLGameConstants::gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(VNLGameConstants::sceneNameChapterSelect);
}

Routine WeatherStage::ShowTray() {
    // The tray hides itself outside free drive as it starts; here it is the point.
    co_await NextFrame();
    tray->ToggleTrayIconVisibility(true);
    tray->Self().Get<ui::Group>()->blocksTouches = true;
}

void WeatherStageKey::OnCreate() {
    Self().KeepAcrossLoads();
}

void WeatherStageKey::Update() {
    if (!platform::IsDeveloper()) return;
    if (input::KeyDown(Key::Y) && !scenes::IsLoaded(WeatherStage::kScene)) scenes::Load(WeatherStage::kScene);
    const auto& manager = VNL::WaToD::VNL_WaToD_ConfigManager::instance;
    if (input::KeyDown(Key::U) && manager) {
        using VNL::WaToD::ConfigPresets;
        // The cycle never ends by itself, so the key leaves it out.
        const int next =
            (static_cast<int>(manager->CurrentConfigPreset()) + 1) % static_cast<int>(ConfigPresets::DAY_NIGHT_CYCLE);
        manager->ChangeConfig(static_cast<ConfigPresets>(next));
    }
}

void RegisterWeatherStage() {
    scenes::Register(WeatherStage::kScene, BuildStage);
}
