/*
 * Runs the weather stage and the developer keys that lead to it. On starting, the stage reveals
 * the tray, hangs the particles on its viewpoint and initialises the manager, and while enabled it
 * shows the wiper as the rain signal tells it. The key component outlives scene loads, so its keys
 * work in whichever scene is open.
 */
#include "game/weather/stage/weather_stage.h"

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/weather/config_manager.h"
#include "game/weather/tray/config_tray.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/weather_particles.h"

void WeatherStage::OnEnable() {
    CleanUpController::toggleRainEvent.Add(*this, [this](bool raining) { wiper->SetActive(raining); });
}

void WeatherStage::OnDisable() {
    CleanUpController::toggleRainEvent.Remove(*this);
}

void WeatherStage::OnStart() {
    Start(ShowTray());
    // Both instances may be absent, and the stage then starts without them.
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
    // ToggleTrayIconVisibility leaves touches alone, and the tray's own start has switched them
    // off outside free drive, so they are switched on here.
    tray->Self().Get<ui::Group>()->blocksTouches = true;
}

void WeatherStageKey::OnCreate() {
    Self().KeepAcrossLoads();
}

void WeatherStageKey::Update() {
    if (!platform::IsDeveloper()) return;
    // The test for a loaded stage keeps a second press from starting it afresh.
    if (input::KeyDown(Key::Y) && !scenes::IsLoaded(WeatherStage::kScene)) scenes::Load(WeatherStage::kScene);
    const auto& manager = VNL::WaToD::VNL_WaToD_ConfigManager::instance;
    if (input::KeyDown(Key::U) && manager) {
        using VNL::WaToD::ConfigPresets;
        // The cycle never ends by itself, so the key leaves it out.
        const int next =
            (static_cast<int>(manager->CurrentConfigPreset()) + 1) % static_cast<int>(ConfigPresets::DAY_NIGHT_CYCLE);
        // Relies on the presets being numbered from 0 up to the cycle. Were the cycle number 8,
        // preset 7 would wrap to 0, and the cycle itself would move on to 1.
        manager->ChangeConfig(static_cast<ConfigPresets>(next));
    }
}

void RegisterWeatherStage() {
    scenes::Register(WeatherStage::kScene, BuildWeatherStage);
}
