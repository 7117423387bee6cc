/*
 * Lets the reports ask whether a car model is loaded, by searching the scene.
 */
#include "game/vehicle/links/analytics_link.h"

#include "engine/scene/scenes.h"
#include "game/analytics/links/vehicle_link.h"
#include "game/vehicle/cars.h"

void JoinVehicleToAnalytics() {
    ReportedVehicle::modelLoaded.Join([] { return FindComponent<Cars>() != nullptr; });
}
