/*
 * Switches each group of objects on or off when the manager announces a new weather, listening
 * while the component is enabled.
 */
#include "game/weather/world/weather_object_changer.h"

#include "game/weather/config_manager.h"

namespace VNL::WaToD {

void WeatherObjectChanger::OnEnable() {
    VNL_WaToD_ConfigManager::OnWeatherChanged.Add(*this, &WeatherObjectChanger::OnWeatherChanged);
}

void WeatherObjectChanger::OnDisable() {
    VNL_WaToD_ConfigManager::OnWeatherChanged.Remove(*this);
}

void WeatherObjectChanger::WeatherObjects::UpdateObjects(Weather current) const {
    for (const Ref<Object>& object : gameObjects) {
        if (object) object->SetActive(weather == current);
    }
}

void WeatherObjectChanger::ChangeObjects(Weather configWeather) {
    // Groups apply in list order, so for an object in two groups the last one decides.
    for (const WeatherObjects& group : weatherObjectsList) group.UpdateObjects(configWeather);
}

}  // namespace VNL::WaToD
