#pragma once

#include "engine/scene/tween.h"
#include "game/weather/config_presets.h"
#include "game/weather/seasons/seasons_changer.h"

class WaToD_Input;

namespace VNL::WaToD {

/// One preset: the data asset at `ResourcePath`, "/" and the preset's name.
struct WaToD_Config {
    static constexpr std::string_view ResourcePath = "WaToD/Presets";

    float timeValue = 0.5f;  ///< 0 and 1 are midnight.
    float cloudsValue = 0;   ///< The weather coordinate: 0 is clear.
    float rainValue = 0;
    float fogValue = 0;  ///< Fog density.
    Weather weather = Weather::CLEAR;
    Callback<const WaToD_Config&> OnValueChanged;  ///< For an editor to call when it has changed the preset.
};

/// Switches a driving scene among the weather and time-of-day presets, at once or by a transition.
class VNL_WaToD_ConfigManager : public Component {
public:
    static inline Ref<VNL_WaToD_ConfigManager> instance;
    static inline Signal<float> OnTimeChanged;
    static inline Signal<Weather> OnWeatherChanged;
    static inline Signal<ConfigPresets> OnConfigChanged;

    Ref<WaToD_Input> waToDInput;
    Ref<SeasonsChanger> seasonsChanger;
    float configChangeDuration = 3;  ///< Seconds.

    ConfigPresets CurrentConfigPreset() const { return currentConfigPreset; }
    float CurrentTimeValue() const;
    /// Whole seconds since the preset last changed.
    int LastModePlayTime() const;

    /// Applies DAY after a moment, and calls back while announcing it: the place to apply the level's own preset.
    void Initialise(Action onInitialised = {});
    /// Waits for a running transition first; otherwise a change without transition is complete on return.
    void ChangeConfig(ConfigPresets configPreset, bool useTween = false);
    void ChangeSeason(SeasonsChanger::Season season);
    void ChangeTime(float time, bool useTween = false);
    void ChangeClouds(float clouds, bool useTween = false);
    void ChangeRain(float rain, bool useTween = false);
    void ChangeFog(float fog, bool useTween = false);
    void StartDayNightCycle(bool toStart);
    void OnConfigValueChanged(const WaToD_Config& config);

    void OnCreate() override;
    void OnDisable() override { Tween::KillAll(*this); }

private:
    using Setter = void (VNL_WaToD_ConfigManager::*)(float, bool);

    Routine InitialiseAfterAMoment();
    void ReportInitialised(ConfigPresets);
    Routine ChangeConfigWhenFree(ConfigPresets configPreset, bool useTween);
    void ApplyPreset(ConfigPresets configPreset, bool useTween);
    void ChangeChannels(const WaToD_Config& config, bool useTween);
    void ConfigChanged(ConfigPresets configPreset);
    void TweenConfig(float startValue, float endValue, Setter apply);

    ConfigPresets currentConfigPreset = ConfigPresets::DAY;
    Weather currentWeather = Weather::CLEAR;
    Tween dayNightCycleTween;
    bool isModeTransitionRunning = false;
    DateTime timeWhenLastConfigChanged;
    Action whenInitialised;
};

}  // namespace VNL::WaToD
