#pragma once

#include "engine/scene/tween.h"
#include "game/weather/config_presets.h"
#include "game/weather/day_night_cycle_duration.h"
#include "game/weather/seasons/seasons_changer.h"

class WaToD_Input;

namespace VNL::WaToD {

/// What a preset tells the manager.
class IWaToD_Config {
public:
    virtual ~IWaToD_Config() = default;
    virtual float TimeValue() const = 0;
    virtual float CloudsValue() const = 0;
    virtual float RainValue() const = 0;
    virtual float FogValue() const = 0;
    virtual Weather weather() const = 0;
    /// For an editor to call when it has changed the preset.
    Callback<const IWaToD_Config&> OnValueChanged;
};

/// One preset: the data asset at `ResourcePath`, "/" and the preset's name.
class WaToD_Config final : public IWaToD_Config {
public:
    static constexpr std::string_view ResourcePath = "WaToD/Presets";

    float timeValue = 0.5f;  ///< 0 and 1 are midnight.
    float cloudsValue = 0;   ///< The weather coordinate: 0 is clear.
    float rainValue = 0;
    float fogValue = 0;  ///< Fog density.
    Weather _weather = Weather::CLEAR;

    WaToD_Config(float time, float clouds, float rain, float fog, Weather weather)
        : timeValue(time), cloudsValue(clouds), rainValue(rain), fogValue(fog), _weather(weather) {}

    float TimeValue() const override { return timeValue; }
    float CloudsValue() const override { return cloudsValue; }
    float RainValue() const override { return rainValue; }
    float FogValue() const override { return fogValue; }
    Weather weather() const override { return _weather; }
};

/// What the tray and the level ask of the weather.
class IWaToD_ConfigManager {
public:
    virtual ~IWaToD_ConfigManager() = default;
    virtual void ChangeSeason(SeasonsChanger::Season season) = 0;
    virtual void ChangeConfig(ConfigPresets configPreset, bool useTween = false) = 0;
};

/// Switches a driving scene among the weather and time-of-day presets, at once or by a transition.
class VNL_WaToD_ConfigManager : public Component, public IWaToD_ConfigManager {
public:
    /// The manager made last. Nothing clears it: test that it still stands.
    static inline Ref<VNL_WaToD_ConfigManager> instance;
    static const Ref<VNL_WaToD_ConfigManager>& Instance() { return instance; }
    static inline Signal<float> OnTimeChanged;
    static inline Signal<Weather> OnWeatherChanged;
    static inline Signal<ConfigPresets> OnConfigChanged;

    Ref<WaToD_Input> waToDInput;
    Ref<SeasonsChanger> seasonsChanger;
    float configChangeDuration = 3;  ///< Seconds.
    int modeTransitionTweenID = 0;   ///< Tags the transitions, so that they can be told from other tweens.

    ConfigPresets CurrentConfigPreset() const { return currentConfigPreset; }
    float CurrentTimeValue() const;
    /// Seconds for one whole day; remote configuration writes it at start-up, and the next cycle takes it.
    static constexpr const Stored<int>& DayNightCycleDuration = ::DayNightCycleDuration;
    int dayNightCycleDuration() const;
    /// Whole seconds since the preset last changed.
    int LastModePlayTime() const;

    /// Applies DAY after a moment, and calls back while announcing it: the place to apply the level's own preset.
    void Initialise(Action onInitialised = {});
    /// Waits for a running transition first; otherwise a change without transition is complete on return.
    void ChangeConfig(ConfigPresets configPreset, bool useTween = false) final;
    void ChangeSeason(SeasonsChanger::Season season) final;
    void ChangeTime(float time, bool useTween = false);
    void ChangeClouds(float clouds, bool useTween = false);
    void ChangeRain(float rain, bool useTween = false);
    void ChangeFog(float fog, bool useTween = false);
    void StartDayNightCycle(bool toStart);
    void OnConfigValueChanged(const IWaToD_Config& config);

    void OnCreate() override;
    void OnDisable() override;

private:
    using Setter = void (VNL_WaToD_ConfigManager::*)(float, bool);

    Routine InitialiseAfterAMoment();
    void ReportInitialised(ConfigPresets);
    Routine ChangeConfigWhenFree(ConfigPresets configPreset, bool useTween);
    void ApplyPreset(ConfigPresets configPreset, bool useTween);
    void ChangeChannels(const IWaToD_Config& config, bool useTween);
    void ConfigChanged(ConfigPresets configPreset);
    void TweenConfig(float startValue, float endValue, Setter onValueChange);
    void SetupDayNightCycle();
    std::string TransitionTag() const;

    ConfigPresets currentConfigPreset = ConfigPresets::DAY;
    Weather currentWeather = Weather::CLEAR;
    Tween dayNightCycleTween;
    bool isModeTransitionRunning = false;
    DateTime timeWhenLastConfigChanged;
    Action whenInitialised;
};

}  // namespace VNL::WaToD
