/*
 * Hooks a callback that collects the position and radius of each `NoParkedCars` area found, afresh
 * whenever the weather asks.
 */
#include "game/level/links/weather_link.h"

#include "game/level/town/parked_cars.h"
#include "game/weather/level_link.h"

void JoinLevelToWeather() {
    WeatherTown::keptClear.Join([] {
        std::vector<WeatherTown::ClearPlace> places;
        for (const NoParkedCars* area : FindComponents<NoParkedCars>()) {
            places.push_back({area->Self().Position(), area->radius});
        }
        return places;
    });
}
