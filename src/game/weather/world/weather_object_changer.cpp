#include "game/weather/world/weather_object_changer.h"

#include "game/weather/config_manager.h"

namespace VNL::WaToD {

void WeatherObjectChanger::OnEnable() {
    VNL_WaToD_ConfigManager::OnWeatherChanged.Add(*this, &WeatherObjectChanger::ChangeObjects);
}

void WeatherObjectChanger::OnDisable() {
    VNL_WaToD_ConfigManager::OnWeatherChanged.Remove(*this);
}

void WeatherObjectChanger::ChangeObjects(Weather configWeather) {
    for (const WeatherObjects& group : weatherObjectsList) {
        for (const Ref<Object>& object : group.gameObjects) {
            if (object) object->SetActive(group.weather == configWeather);
        }
    }
}

}  // namespace VNL::WaToD
