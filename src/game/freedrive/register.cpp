#include "game/freedrive/register.h"
#include "game/freedrive/links/analytics_link.h"

#include "game/core/open_world.h"
#include "game/freedrive/links/ads_link.h"
#include "game/freedrive/links/level_link.h"
#include "game/freedrive/links/traffic_link.h"
#include "game/freedrive/links/vehicle_link.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/mission_manager.h"

void RegisterFreeDrive() {
    JoinFreeDriveToLevel();
    JoinFreeDriveToAnalytics();
    OpenWorld::passengerRideActive.Join(MissionManager::IsMissionActive);
    OpenWorld::passengerWaiting.Join(
        [] { return FreeDrivePointManager::Instance && FreeDrivePointManager::Instance->PickUpPoint; });
    JoinFreeDriveToAds();
    JoinFreeDriveToTraffic();
    JoinFreeDriveToVehicle();
}
