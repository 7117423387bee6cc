#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "game/freedrive/game_manager_base.h"
#include "game/openworld/free_drive_point_manager.h"

class FreeDriveCharacterManager;
class MyCarControl;
class PassengerSpot;
class MainParkerPoint;

/// The controller of a free-drive session: places the player's car in the city, wires the passenger spots and the
/// passengers to itself, and drives each ride from the pick-up to the reward screen.
class FreeDriveGameManager : public GameManagerBase {
public:
    static inline Ref<FreeDriveGameManager> Instance;

    Ref<::FreeDrivePointManager> FreeDrivePointManager;          ///< The city's passenger spots.
    Ref<::FreeDriveCharacterManager> FreeDriveCharacterManager;  ///< The city's passengers.
    int spawnPointIndex = 0;
    /// The current ride's pick-up report, kept after the ride until the next one.
    std::optional<ParkingSpotEnterData> parkingSpotEnterData;

    /// Whether there is a city to drive in. The level screens hide their way there until there is.
    static bool IsAvailable();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnCarSpawned(Object& car, bool needToRespawn = true);
    void InitGame() override;
    void ContinueGame() override;
    void NextGame() override;
    void ReTryGame() override;
    void RePlayGame() override;
    void ReTryGameWithNewCar() override;
    void WinGame() override;

    void ParkingSpotEnterTrigger(const ParkingSpotEnterData& data);
    void OnAccept(MissionState state = MissionState::Init);
    void OnReject();
    void ParkingSpotExitTrigger(const ParkingSpotData& data);
    /// Leads route guidance from the car to the drop spot and marks the spot on the minimap; `OnNavigationComplete`
    /// runs each time a route has been found and drawn.
    void StartNavigation(Action OnNavigationComplete = {});
    void StopNavigation();

    void MovePlayerCarToSpawnPoint();
    void MovePlayerCarToNextSpawnPoint();
    void MoveToPickUpPoint(MyCarControl& car, PassengerSpot& spot);
    void MoveToPickUpPoint(MyCarControl& car, MainParkerPoint& marker);
    void MoveToNextPickupPoint(MyCarControl& car);
    void MoveToClosestPickupPoint(MyCarControl* car);
    void MoveToDropPoint(MyCarControl& car);

    /// Waits `time` seconds, then calls `onCallBack`.
    Routine ExecuteAfterTime(float time, std::function<void()> onCallBack);

private:
    void RegisterEvents();
    void PlaceAt(const Object& point);
    void StopCar();
    void StartCar();
    void MoveCarFacing(MyCarControl& car, Vec3 from, Vec3 towards);
    Routine Resethealth();
    Routine MovetoNextPasenger();
    Routine MovetoNextSCPoint();
    Routine MovetoNextVCPoint();
    Routine MovetoNextPropertyPoint();
    Routine OnPickUpAnimationComplete();
    Routine RetryAfter(float first, float second, MissionState state, bool withNewCar);

    bool subscribedToSpawns = false;
    bool guidingRide = false;  ///< Guidance leads to a ride's drop spot.
};
