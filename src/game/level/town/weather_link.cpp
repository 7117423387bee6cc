/*
 * Gathers the NoParkedCars areas afresh whenever the weather asks, pairing each one's current
 * position with its radius, rather than keeping a list.
 */
#include "game/level/town/weather_link.h"

#include "game/level/town/parked_cars.h"
#include "game/weather/town_link.h"

void level_links::JoinWeather() {
    WeatherTown::keptClear.Join([] {
        std::vector<WeatherTown::ClearPlace> places;
        for (const NoParkedCars* area : FindComponents<NoParkedCars>()) {
            places.push_back({area->Self().Position(), area->radius});
        }
        return places;
    });
}
