#pragma once

#include "engine/scene/component.h"
#include "game/weather/config_presets.h"

namespace VNL::WaToD {

/// Shows groups of objects in their own weather only. They keep their authored state until the weather first changes.
class WeatherObjectChanger : public Component {
public:
    struct WeatherObjects {
        Weather weather = Weather::CLEAR;
        std::vector<Ref<Object>> gameObjects;

        /// Shows the group exactly in its own weather.
        void UpdateObjects(Weather current) const;
    };

    std::vector<WeatherObjects> weatherObjectsList;

    void OnWeatherChanged(Weather weather) { ChangeObjects(weather); }
    void ChangeObjects(Weather configWeather);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VNL::WaToD
