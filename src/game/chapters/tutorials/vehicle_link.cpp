/*
 * Gives the vehicle's lights a function that reads the night tutorial's stored flag.
 */
#include "game/chapters/tutorials/vehicle_link.h"

#include "game/chapters/tutorials/night_tutorial.h"
#include "game/vehicle/lights/lights_link.h"

void JoinChaptersVehicleLinks() {
    LightsLink::nightTutorialDone.Join([] { return NightTutorial::nightTutorialDone.Get(); });
}
