/*
 * Decides from the car's distance and heading whether a marker shows; the only state kept between
 * calls is the caller's `hideMarker`.
 */
#include "game/freedrive/parking/marker_sight.h"

#include "game/freedrive/parking/main_parker_point.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/vehicle/my_car_control.h"

namespace marker_sight {
namespace {

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

}  // namespace

float DistanceFromCar(const Object& marker) {
    const MyCarControl* car = Car();
    return car ? glm::distance(marker.Position(), car->Self().Position()) : -1;
}

float DirectionFromCar(const Object& marker) {
    const MyCarControl* car = Car();
    // Here -1 can also mean a car heading straight against the marker, so Check detects a missing
    // car by the distance instead.
    return car ? glm::dot(-marker.Right(), car->Self().Forward()) : -1;
}

Sight Check(const Object& marker, bool& hideMarker, float hiddenUntil) {
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    const float distance = DistanceFromCar(marker);
    if (!points || distance < 0) return Sight::None;
    // With `hiddenUntil` at 20, a parked car keeps the marker hidden at 19 m; at 20 m the flag
    // clears, and coming near again can show it.
    if (hideMarker && distance < hiddenUntil) return Sight::Hidden;
    hideMarker = false;
    const bool near = distance < points->parkingSpotVisibilityDistance;
    return near && DirectionFromCar(marker) > points->parkingSpotVisibilityDirectionFactor ? Sight::Shown
                                                                                           : Sight::Hidden;
}

void ExitTriggers(const std::vector<Ref<ParkerPoint>>& points) {
    for (const Ref<ParkerPoint>& point : points) {
        // Also runs the point's exit callback, so the marker's detector hears of it as if the car
        // had left.
        if (point) point->ExitTrigger();
    }
}

}  // namespace marker_sight
