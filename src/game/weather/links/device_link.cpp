/*
 * Hangs the weather stage's key component on a child object of its own, beside the device
 * services.
 */
#include "game/weather/links/device_link.h"

#include "engine/scene/object.h"
#include "game/device/register.h"
#include "game/weather/stage/weather_stage.h"

void JoinWeatherToDevice() {
    AddBesideDeviceServices([](Object& root) { root.AddChild("WeatherStageKey").Add<WeatherStageKey>(); });
}
