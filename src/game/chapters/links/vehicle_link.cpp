/*
 * Tells the car's lights whether the night tutorial is done, read afresh at each question.
 */
#include "game/chapters/links/vehicle_link.h"

#include "game/chapters/tutorials/night_tutorial.h"
#include "game/vehicle/lights/lights_link.h"

void JoinChaptersToVehicle() {
    LightsLink::nightTutorialDone.Join([] { return NightTutorial::nightTutorialDone.Get(); });
}
