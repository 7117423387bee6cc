#include "game/freedrive/register.h"
#include "game/freedrive/links/analytics_link.h"

#include "engine/base/heap.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/level_results.h"
#include "game/core/open_world.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/links/ads_link.h"
#include "game/freedrive/links/level_link.h"
#include "game/freedrive/links/rewards_link.h"
#include "game/freedrive/links/traffic_link.h"
#include "game/freedrive/links/upsell_link.h"
#include "game/freedrive/links/vehicle_link.h"
#include "game/freedrive/rides/ride_fares.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/freedrive/testdrive/test_drive_layout.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/ride_registry.h"
#include "world/cars/car_model.h"
#include "world/figures/figure.h"

namespace {

/// An accepted ride starts with full health and counts the rules broken from here.
void RecordRideStart() {
    MissionVariables::MissionStartTime = clocks::LocalNow();
    GameManager* level = GameManager::Current();
    if (level) level->RestoreHealth();
    MissionVariables::Init(level ? level->currentDamage : 0, VNLGameConstants::noOfRulesNotFollowed.Get());
}

/// A city's traffic, parked cars and walkers share their meshes by kind, and the town's pictures are loaded by path:
/// both outlive the city so that the next level finds them ready. Leaving free drive, the hub needs none of them; they
/// are let go, and the pictures' copies on the GPU and the shadow and lamp maps, at the frame after the city's scenes
/// go, once their objects are freed, and their pages given back.
void LetGoOfTheCitysKinds(const std::string& scene) {
    if (!scene.starts_with("OpenWorld_Markers_")) return;
    frame::Post([] {
        frame::Post([] {
            ReleaseUnusedCarMeshes();
            ReleaseUnusedFigureMeshes();
            Texture::ForgetLoadedOnGpu();
            render::ForgetWorldMaps();
            heap::SceneUnloaded();
        });
    });
}

}  // namespace

void RegisterFreeDrive() {
    static Owner leaving;
    scenes::unloaded.Bind(leaving, LetGoOfTheCitysKinds);
    scenes::Register("OpenWorld_Markers_LA", [](Object& root) { BuildCityMarkers(root, LaMarkers()); });
    scenes::Register("OpenWorld_Markers_Washington", [](Object& root) { BuildCityMarkers(root, WashingtonMarkers()); });
    RegisterTestDrives();
    MissionManager::recordRideStart = RecordRideStart;
    FreeDrivePointManager::moveCarToNextSpawnPoint = [] {
        if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->MovePlayerCarToNextSpawnPoint();
    };
    JoinFreeDriveToLevel();
    JoinFreeDriveToAnalytics();
    OpenWorld::passengerRideActive.Join(MissionManager::IsMissionActive);
    OpenWorld::passengerWaiting.Join(
        [] { return FreeDrivePointManager::Instance && FreeDrivePointManager::Instance->PickUpPoint; });
    JoinFreeDriveToAds();
    JoinFreeDriveToTraffic();
    JoinFreeDriveToVehicle();
    JoinFreeDriveToRewards();
    JoinFreeDriveToUpsellPopup();
}
