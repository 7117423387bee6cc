/*
 * Tells the car whether a LoadingTips component exists, searched for on each ask.
 */
#include "game/flow/links/vehicle_link.h"

#include "game/flow/loading/loading_tips.h"
#include "game/vehicle/surroundings.h"

void JoinFlowToVehicle() {
    vehicle::loadingTipsShown.Join([] { return FindComponent<LoadingTips>() != nullptr; });
}
