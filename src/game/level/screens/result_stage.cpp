#include "game/level/screens/result_stage.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/level/screens/result_square.h"
#include "game/theme/palette.h"
#include "game/vehicle/spawning/car_template.h"
#include "game/weather/register.h"
#include "world/cars/car_model.h"
#include "world/cars/fleet.h"

namespace {

constexpr float kFieldOfView = 34;         // Degrees, on a 16:9 screen.
constexpr float kDistancePerMetre = 2.9f;  // Of the car's length.
constexpr float kCarYaw = 222, kSwayDegrees = 16, kSwayRate = 0.35f;
constexpr float kBlinkPeriod = 0.9f;  // Seconds.

/// Keeps the stage alive: the turntable sways, hazard lights blink and the view follows the window's shape.
class StageDirector : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> turntable;
    std::vector<Ref<Object>> hazardLights;
    float shift = 0;

    void Update() override {
        const float time = clocks::TimeSinceSceneLoad();
        if (turntable) turntable->SetLocalEuler({0, kCarYaw + kSwayDegrees * std::sin(time * kSwayRate), 0});
        for (const Ref<Object>& light : hazardLights) light->SetActive(Repeat(time, kBlinkPeriod) < kBlinkPeriod / 2);
        FitToScreen();
    }

private:
    // The panels keep to a 16:9 area in the middle of the screen, and so must the car between them.
    void FitToScreen() {
        const Vec2 screen = platform::ScreenSize();
        const float narrowness = (16.f / 9) / (screen.x / screen.y);
        const float halfHeight = std::tan(Radians(kFieldOfView / 2)) * std::max(1.f, narrowness);
        camera->fieldOfView = 2 * Degrees(std::atan(halfHeight));
        camera->lensShift.x = shift * std::min(1.f, narrowness);
    }
};

void AddConfetti(Object& stage, float carLength) {
    auto& confetti = stage.AddChild("Confetti", {0, carLength * 1.5f, -1}, {90, 0, 0}).Add<ParticleEmitter>();
    confetti.materials = {Material::Billboard(kWhite, Blend::Alpha, Texture::White())};
    confetti.palette = {theme::kAmber, theme::kGreen, theme::kRed, theme::kBlue, theme::kPurple, kWhite};
    confetti.volume = Vec3(4.5f, 1.5f, 0.6f) * carLength;
    confetti.burst = 160;
    confetti.rate = 36;
    confetti.lifetime = {4, 6};
    confetti.speed = Vec2(0.25f, 0.55f) * carLength;
    confetti.size = Vec2(0.015f, 0.028f) * carLength;
    confetti.spin = 240;
}

void AddEngineSmoke(Object& car, const CarDimensions& size) {
    auto& smoke = car.AddChild("Smoke", {0, size.beltHeight, size.frontAxleZ}, {-90, 0, 0}).Add<ParticleEmitter>();
    smoke.color = {0.85f, 0.86f, 0.9f, 0.6f};
    smoke.volume = {0.6f, 0.3f, 0};
    smoke.rate = 9;
    smoke.lifetime = {1.8f, 2.6f};
    smoke.speed = {0.6f, 1};
    smoke.size = {0.4f, 0.6f};
    smoke.growth = 3;
    smoke.acceleration = {0.25f, 0, 0};
}

/// Flakes drift down over the whole square, in front of the car as well as behind it.
void AddSnowfall(Object& stage, float carLength) {
    auto& flakes = stage.AddChild("Snowfall", {0, carLength * 1.6f, carLength}, {90, 0, 0}).Add<ParticleEmitter>();
    flakes.color = {1, 1, 1, 0.9f};
    flakes.volume = Vec3(8, 6, 1.2f) * carLength;
    flakes.burst = 400;
    flakes.rate = 110;
    flakes.lifetime = {5, 7};
    flakes.speed = {0.9f, 1.5f};
    flakes.spread = 25;
    flakes.size = {0.07f, 0.14f};
    flakes.acceleration = {0.15f, 0, 0};
    flakes.maxParticles = 900;
}

Camera& AddCamera(Object& stage, const CarDimensions& car, float distance) {
    Object& eye = stage.AddChild("Camera", {0, car.size.y * 0.6f + distance * 0.11f, -distance});
    eye.LookAt({0, car.size.y * 0.5f + distance * 0.05f, 0});
    Camera& camera = eye.Add<Camera>();
    // The offer panels' stages have views of their own.
    camera.layerMask = ~VNLGameConstants::UpsellLayers;
    return camera;
}

}  // namespace

void BuildResultStage(Object& root, const StageSettings& settings) {
    const bool isBrokenDown = settings.mood == StageMood::Breakdown;
    Object& stage = root.AddChild("Stage");
    Light& sun = stage.AddChild("Sun", {}, {42, 35, 0}).Add<Light>();
    // The square stands in the weather of the seasons chapter that was driven; a night drive ends on it by night, every
    // other level on a sunny day, whatever its own time of day.
    using namespace VNL::WaToD;
    const ConfigPresets weather =
        PresetForLevel(LevelDataManager::isNight() ? ConfigPresets::NIGHT : ConfigPresets::DAY);
    const bool isWinter = WeatherOfPreset(weather) == Weather::SNOWY;
    if (weather != ConfigPresets::DAY) AddStillWeather(stage, weather, sun);

    const CarDescription* description = fleet::Find(VNLGameConstants::CurrentCar);
    Object& car = stage.AddChild("Car", {0, isBrokenDown ? 0 : result_square::kPodiumHeight, 0}, {0, kCarYaw, 0});
    const CarDescription& shown = description ? *description : *fleet::Find(VNLGameConstants::DefaultCar);
    const CarModel model = BuildCarModel(car, shown);
    CarModelFittings::Fit(car, model, shown);
    KeepFullDetail(car);  // The podium shows it close up, as the showroom does.
    const float length = std::max(model.dimensions.size.z, 4.2f);
    result_square::Build(stage, length * 0.62f, !isBrokenDown, isWinter);
    if (isWinter) AddSnowfall(stage, length);

    auto& director = stage.Add<StageDirector>();
    director.camera = AddCamera(stage, model.dimensions, length * kDistancePerMetre * settings.distance);
    director.shift = settings.shift;
    if (isBrokenDown) {
        AddEngineSmoke(car, model.dimensions);
        director.hazardLights = model.leftBlinkers;
        std::ranges::copy(model.rightBlinkers, std::back_inserter(director.hazardLights));
    } else {
        director.turntable = car;
    }
    if (settings.mood == StageMood::Celebration) AddConfetti(stage, length);
}
