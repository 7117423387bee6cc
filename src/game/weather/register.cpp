/*
 * Assembles the weather from its parts. Both scene builders hang a "Weather" object under the
 * given root, with a sky, the season components and a manager that refers to the sky's input and
 * to the season changer. The driving version adds rain, snow and objects that follow the time of
 * day; the still version hands one preset to a component of its own and uses the caller's light.
 * Presets and skies are JSON files that the loaders here turn into objects, so registration has to
 * come before either builder.
 */
#include "game/weather/register.h"
#include "game/weather/links/analytics_link.h"

#include "engine/animation/constraints.h"
#include "engine/render/clouds.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "game/core/constants/run_state.h"
#include "game/weather/config_manager.h"
#include "game/weather/links/device_link.h"
#include "game/weather/seasons/season_scenery.h"
#include "game/weather/sky/input.h"
#include "game/weather/sky/sky_box_blending.h"
#include "game/weather/sky/sun_movement.h"
#include "game/weather/stage/weather_stage.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/precipitation.h"
#include "game/weather/world/still_weather.h"
#include "game/weather/world/time_of_day_object_changer.h"
#include "game/weather/world/weather_object_changer.h"
#include "game/weather/world/weather_particles.h"

namespace {

using VNL::WaToD::ConfigPresets;
using VNL::WaToD::WaToD_Config;
using VNL::WaToD::Weather;

constexpr float kSunPathHeading = -38;  ///< Degrees: keeps the sun off the axes of the streets.
constexpr float kSunPathTilt = 39;      ///< Degrees from overhead at noon.

// A file that cannot be read gives null, which callers have to test for. The weather text has to
// be one of the names in the Weather list, because its parsed value is taken without a fallback.
std::shared_ptr<WaToD_Config> ReadPreset(const std::string& path) {
    const Json file = assets::ReadJson(path + ".json");
    if (file.IsNull()) return nullptr;
    return std::make_shared<WaToD_Config>(file["timeValue"].Float(), file["cloudsValue"].Float(),
                                          file["rainValue"].Float(), file["fogValue"].Float(),
                                          ParseEnum<Weather>(file["weather"].String()).value());
}

/// "name#variant" is the sky "name" under another name: the sky reloads its four slots only when the name of the cell
/// it enters differs, so a profile gives neighbouring cells different variants of one sky.
std::shared_ptr<Sky> ReadSky(const std::string& path) {
    // A path ending in "noon#2" reads the file ending in "noon.json". Without a "#", find returns
    // npos and substr keeps the whole path.
    const Json file = assets::ReadJson(path.substr(0, path.find('#')) + ".json");
    if (file.IsNull()) return nullptr;
    return std::make_shared<Sky>(Sky{file["zenith"].AsColor(), file["horizon"].AsColor(), file["cloudLight"].AsColor(),
                                     file["cloudShade"].AsColor(), file["cloudCover"].Float(), file["stars"].Float()});
}

/// The drivers come before the input, which hands them the profile as it is enabled. Without a `sun` of the scene's
/// own, the sky brings one that crosses it with the time of day; a scene's own sun only takes the time's colour.
WaToD_Input& AddSky(Object& weather, Light* sun = nullptr) {
    weather.Add<Atmosphere>();
    weather.Add<WaToD_SkyBoxBlending>();
    auto& sunDriver = weather.Add<WaToD_SunMovement_and_Coloring>();
    // The fixed heading sits on the outer object, so turning the mover leaves it alone. The sky's
    // own sun hangs below the mover with its tilt and is carried round by it; a scene's own sun is
    // not attached, so it stays where it is.
    sunDriver._sunMover = weather.AddChild("Sun path", {}, {0, kSunPathHeading, 0}).AddChild("Sun mover");
    sunDriver._sun = sun ? sun : &sunDriver._sunMover->AddChild("Sun", {}, {0, kSunPathTilt, 0}).Add<Light>();

    auto& input = weather.Add<WaToD_Input>();
    input.ArrayOfProfileNames = {"town"};
    // Without a texture the input leaves the shadow global as it is, so lower qualities simply
    // skip the shadows.
    if (render::CurrentQuality().cloudShadows) input.CloudShadowTexture = CloudTexture();
    return input;
}

// Rain and snow share one carried object, and the changer's list ties each effect to its weather.
// CLEAR has no entry, so no effect is tied to it.
void AddPrecipitation(Object& weather) {
    Object& carried = weather.AddChild("Weather particles");
    carried.Add<ParentConstraint>();
    carried.Add<VNL::WaToD::WeatherParticles>();
    weather.Add<VNL::WaToD::WeatherObjectChanger>().weatherObjectsList = {{Weather::RAINY, {AddRain(carried)}},
                                                                          {Weather::SNOWY, {AddSnow(carried)}}};
}

}  // namespace

// The loaders must be in place before WeatherOfPreset first loads a preset, and the scenery scenes
// before a season changer asks for them by name.
void RegisterWeather() {
    JoinWeatherToAnalytics();
    assets::RegisterLoader<WaToD_Config>(ReadPreset);
    assets::RegisterLoader<Sky>(ReadSky);
    RegisterTemplate(kRainEffect, BuildRainEffect);
    RegisterSeasonScenery();
    RegisterWeatherStage();
    JoinWeatherToDevice();
}

void AddWeather(Object& root) {
    Object& weather = root.AddChild("Weather");
    WaToD_Input& input = AddSky(weather);
    auto& manager = weather.Add<VNL::WaToD::VNL_WaToD_ConfigManager>();
    manager.waToDInput = input;
    // DAY stands for "no snow asked for": the result is HEAVY_SNOW only in the seasons chapter
    // with the snow grid chosen. The season is fixed here, when the scene is built.
    const bool snowy = PresetForLevel(ConfigPresets::DAY) == ConfigPresets::HEAVY_SNOW;
    manager.seasonsChanger =
        AddSeasons(weather, snowy ? SeasonsChanger::Season::Winter : SeasonsChanger::Season::Summer);
    weather.Add<VNL::WaToD::TimeOfDayObjectChanger>();
    AddPrecipitation(weather);
}

void AddStillWeather(Object& root, ConfigPresets preset, Light& sun) {
    Object& weather = root.AddChild("Weather");
    auto& manager = weather.Add<VNL::WaToD::VNL_WaToD_ConfigManager>();
    manager.waToDInput = AddSky(weather, &sun);
    // Read from the preset's file, not from its name, so any preset whose file says SNOWY brings
    // winter.
    const bool snowy = WeatherOfPreset(preset) == Weather::SNOWY;
    // With None the changer gets no scene names and loads no scenery; the textures and the snow
    // still follow the season.
    manager.seasonsChanger = AddSeasons(
        weather, snowy ? SeasonsChanger::Season::Winter : SeasonsChanger::Season::Summer, SeasonsScenery::None);
    auto& still = weather.Add<StillWeather>();
    still.preset = preset;
    still.manager = manager;
}

Weather WeatherOfPreset(ConfigPresets preset) {
    // HEAVY_SNOW gives the path "WaToD/Presets/HEAVY_SNOW", to which ReadPreset adds ".json".
    // Renaming a preset in the list therefore means renaming its file.
    const auto config = assets::Load<WaToD_Config>(Format("{0}/{1}", WaToD_Config::ResourcePath, EnumName(preset)));
    return config ? config->weather() : Weather::CLEAR;
}

ConfigPresets PresetForLevel(ConfigPresets own) {
    if (VNLGameConstants::curMode != ChapterMode::SEASONS) return own;
    // A season outside these three also keeps the level's own preset.
    switch (VNLGameConstants::curSeason) {
        case SeasonsMode::FOG: return ConfigPresets::HEAVY_FOG;
        case SeasonsMode::SNOW: return ConfigPresets::HEAVY_SNOW;
        case SeasonsMode::RAIN: return ConfigPresets::HEAVY_RAIN;
        default: return own;
    }
}
