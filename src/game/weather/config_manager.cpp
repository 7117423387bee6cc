/*
 * Moves the sky between presets through four channels: time, clouds, rain and fog. Each channel's
 * setter writes its value to `waToDInput`, which must be set by then, and has the input update
 * itself. `ChangeConfig` waits for a running transition and stops a running day-night cycle before
 * it applies the next preset, at once or by tweens. The cycle is a mode of its own that drives
 * only the time channel, without end.
 */
#include "game/weather/config_manager.h"

#include "engine/storage/assets.h"
#include "game/weather/sky/input.h"

namespace VNL::WaToD {
namespace {

using Manager = VNL_WaToD_ConfigManager;

constexpr float kMoment = 0.1f;              ///< Real seconds.
constexpr float kSmallestTransition = 0.1f;  ///< A channel that differs by less stays as it is.
constexpr int kUsualCycleSeconds = 720;

std::shared_ptr<WaToD_Config> LoadConfig(ConfigPresets preset) {
    auto config = assets::Load<WaToD_Config>(Format("{0}/{1}", WaToD_Config::ResourcePath, EnumName(preset)));
    if (!config) LogError(EnumName(preset) + " not found in Resources/WaToD/Presets");
    return config;
}

/// Channels only run forward and wrap; what is close enough to 1 shows as 1.
float Wrapped(float value, float closeEnough) {
    // With a tolerance of 0.01, 0.995 and 1.005 both give 1, while 1.25 gives 0.25. Without the
    // first case a channel that ends at exactly 1 would drop to 0.
    return std::abs(value - 1) < closeEnough ? 1 : glm::fract(value);
}

}  // namespace

void Manager::OnCreate() {
    instance = this;
    // Gives `LastModePlayTime` a starting point before the first change.
    timeWhenLastConfigChanged = clocks::LocalNow();
}

void Manager::OnDisable() {
    dayNightCycleTween.Kill();
    // The channels' tweens share one tag, so this call ends them all.
    Tween::KillTagged(TransitionTag());
}

std::string Manager::TransitionTag() const {
    return Format("WaToD transition {0}", modeTransitionTweenID);
}

int Manager::dayNightCycleDuration() const {
    return DayNightCycleDuration;
}

float Manager::CurrentTimeValue() const {
    return waToDInput ? waToDInput->U_Coordinate : 0.5f;
}

int Manager::LastModePlayTime() const {
    return static_cast<int>(clocks::LocalNow().SecondsSince(timeWhenLastConfigChanged));
}

void Manager::Initialise(Action onInitialised) {
    whenInitialised = std::move(onInitialised);
    Start(InitialiseAfterAMoment());
}

Routine Manager::InitialiseAfterAMoment() {
    ChangeTime(0);
    co_await RealSeconds(kMoment);
    // Listens before asking for the preset, so the notice cannot be missed.
    OnConfigChanged.Add(*this, &Manager::ReportInitialised);
    ChangeConfig(ConfigPresets::DAY);
}

void Manager::ReportInitialised(ConfigPresets) {
    OnConfigChanged.Remove(*this, &Manager::ReportInitialised);
    // Empties the member before calling, so a callback that stores a new action does not have it
    // wiped afterwards.
    std::exchange(whenInitialised, {})();
}

void Manager::ChangeConfig(ConfigPresets configPreset, bool useTween) {
    Start(ChangeConfigWhenFree(configPreset, useTween));
}

Routine Manager::ChangeConfigWhenFree(ConfigPresets configPreset, bool useTween) {
    while (isModeTransitionRunning) co_await RealSeconds(kMoment);
    if (currentConfigPreset == ConfigPresets::DAY_NIGHT_CYCLE) {
        // Left running, the cycle would go on writing the time channel over the new preset's
        // value.
        StartDayNightCycle(false);
        co_await RealSeconds(kMoment);
    }
    timeWhenLastConfigChanged = clocks::LocalNow();
    if (configPreset == ConfigPresets::DAY_NIGHT_CYCLE) {
        ConfigChanged(configPreset);
        StartDayNightCycle(true);
    } else {
        ApplyPreset(configPreset, useTween);
    }
}

void Manager::ApplyPreset(ConfigPresets configPreset, bool useTween) {
    const std::shared_ptr<WaToD_Config> config = LoadConfig(configPreset);
    // Without a config the channels, season and current preset stay as they were, and no listener
    // is told.
    if (!config) return;
    ChangeChannels(*config, useTween);
    ChangeSeason(config->weather() == Weather::SNOWY ? SeasonsChanger::Season::Winter : SeasonsChanger::Season::Summer);
    // Set ahead of `ConfigChanged`, so its listeners already find the new weather.
    currentWeather = config->weather();
    ConfigChanged(configPreset);
    // A listener may have applied another preset just now, and that one's weather must stand.
    OnWeatherChanged(currentWeather);
    // From here on, a change reported by the config reaches the four channels at once, without
    // tweens.
    config->OnValueChanged = {*this, &Manager::OnConfigValueChanged};
}

void Manager::ChangeChannels(const IWaToD_Config& config, bool useTween) {
    ChangeTime(config.TimeValue(), useTween);
    ChangeClouds(config.CloudsValue(), useTween);
    ChangeRain(config.RainValue(), useTween);
    ChangeFog(config.FogValue(), useTween);
}

void Manager::OnConfigValueChanged(const IWaToD_Config& config) {
    ChangeChannels(config, false);
}

void Manager::ConfigChanged(ConfigPresets configPreset) {
    LogInfo(Format("WaToD: Config change from {0} to {1}", EnumName(currentConfigPreset), EnumName(configPreset)));
    currentConfigPreset = configPreset;
    OnConfigChanged(configPreset);
}

void Manager::ChangeSeason(SeasonsChanger::Season season) {
    // An unchanged season is not loaded again.
    if (!seasonsChanger || seasonsChanger->_activeSeason == season) return;
    seasonsChanger->_activeSeason = season;
    seasonsChanger->LoadActiveSeasonEvent();
}

void Manager::ChangeTime(float time, bool useTween) {
    // The setter hands itself over and is called back with `useTween` false on each step, so the
    // lines below do the work for both ways. The other three channels follow the same pattern.
    if (useTween) return TweenConfig(waToDInput->U_Coordinate, time, &Manager::ChangeTime);
    waToDInput->U_Coordinate = time;
    waToDInput->ChangeParametersEvent();
    OnTimeChanged(time);
}

void Manager::ChangeClouds(float clouds, bool useTween) {
    if (useTween) return TweenConfig(waToDInput->V_Coordinate, clouds, &Manager::ChangeClouds);
    waToDInput->V_Coordinate = clouds;
    waToDInput->ChangeParametersEvent();
    waToDInput->OnChangeCloudTexture();
}

void Manager::ChangeRain(float rain, bool useTween) {
    if (useTween) return TweenConfig(waToDInput->RainValue, rain, &Manager::ChangeRain);
    waToDInput->RainValue = rain;
    waToDInput->ChangeRainPatameter();
}

void Manager::ChangeFog(float fog, bool useTween) {
    if (useTween) return TweenConfig(waToDInput->FogDensity, fog, &Manager::ChangeFog);
    waToDInput->FogDensity = fog;
    waToDInput->ChangeFogDensity();
}

void Manager::TweenConfig(float startValue, float endValue, Setter onValueChange) {
    if (std::abs(startValue - endValue) < kSmallestTransition) return;
    const auto step = [this, onValueChange](float value) {
        (this->*onValueChange)(Wrapped(value, 0.001f), false);
        // The channels share this flag. One that finishes lowers it, and the next step of one
        // still running raises it again.
        isModeTransitionRunning = true;
    };
    // Going from 0.8 to 0.2 runs up to 1.2, which `Wrapped` shows as 0.8 to 1 and then 0 to 0.2.
    TweenValue(*this, startValue, startValue > endValue ? endValue + 1 : endValue, configChangeDuration, step)
        .Easing(Ease::Linear)
        .Tag(TransitionTag())
        .OnComplete({*this, [this] { isModeTransitionRunning = false; }});
}

void Manager::StartDayNightCycle(bool toStart) {
    // Killing the old tween first means two cycles never write the time together.
    dayNightCycleTween.Kill();
    if (toStart) SetupDayNightCycle();
}

void Manager::SetupDayNightCycle() {
    // Remote configuration can deliver a length of 0, which would make a day of no time.
    const int seconds = DayNightCycleDuration > 0 ? DayNightCycleDuration.Get() : kUsualCycleSeconds;
    // `base` is taken once, so the day begins at the present time. `days` keeps growing from loop
    // to loop: a base of 0.5 after 1.3 days makes 1.8, shown as 0.8.
    const auto step = [this, base = CurrentTimeValue()](float days) { ChangeTime(Wrapped(base + days, 0.01f)); };
    dayNightCycleTween =
        Tween(seconds, {*this, step}).Easing(Ease::Linear).Loops(Tween::kEndless, Tween::Loop::Incremental);
}

}  // namespace VNL::WaToD
