/*
 * Routes the vehicle and pedestrian densities chosen by the quality settings through
 * Traffic::Initialise, capturing each level by value so that the inner callback holds its own
 * copy.
 */
#include "game/traffic/links/device_link.h"

#include "engine/base/ref.h"
#include "game/device/quality/traffic_levels.h"
#include "game/traffic/lanes/traffic.h"

void JoinTrafficToDevice() {
    QualityTraffic::vehiclesChosen.Add(Forever(), [](Traffic::Level level) {
        Traffic::Initialise([level] { Traffic::SetVehicleTrafficLevel(level); });
    });
    QualityTraffic::pedestriansChosen.Add(Forever(), [](Traffic::Level level) {
        Traffic::Initialise([level] { Traffic::SetPedestrianTrafficLevel(level); });
    });
}
