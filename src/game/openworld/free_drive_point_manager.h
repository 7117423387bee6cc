#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/openworld/ride_registry.h"

/// A spot at which a passenger waits and a ride may end, as the point manager sees it. Free drive makes the kind.
class ParkingSpot : public Component {
public:
    ::ParkingPoint ParkingPoint;       ///< The spot's named point.
    std::string currentCharacterName;  ///< The passenger chosen by the last rotation here.
    std::function<void(const ParkingSpotEnterData&)> ParkingSpotEnterTrigger;
    std::function<void(const ParkingSpotData&)> ParkingSpotExitTrigger;
    /// Set on the spot's detector: a trigger point holds the car, or lost it.
    virtual void SetParkerActions(std::function<void()> enter, std::function<void()> exit) = 0;

    virtual void Init() = 0;
    virtual void ShowStartView() = 0;
    virtual void ShowEndView() = 0;
    virtual void HideView() = 0;
    /// Detaches the passenger and the destination and shows the start view.
    virtual void ReSet() = 0;
    void Refresh() { ReSet(); }
    /// Metres to the player's car; -1 without one.
    virtual float DistanceFromCar() const = 0;
};

/// The city's passenger spots: wires their reports on to free drive, and keeps the pick-up, drop and last drop spots
/// of the current ride.
class FreeDrivePointManager : public Component {
public:
    static inline Ref<FreeDrivePointManager> Instance;

    std::vector<Ref<ParkingSpot>> ParkingSpotList;
    float parkingSpotVisibilityDistance = 50;  ///< Metres.
    float parkingSpotVisibilityDirectionFactor = 0.2f;
    Ref<ParkingSpot> PickUpPoint, DropPoint, LastDropPoint;
    std::function<void(const ParkingSpotEnterData&)> OnParkingSpotEnterTrigger;
    std::function<void(const ParkingSpotData&)> OnParkingSpotExitTrigger;
    std::string parkingSpotValidationInfo;  ///< What the check for spots of one name found.

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;

    void Init(std::function<void()> enter, std::function<void()> exit);
    void ParkingSpotEnterTrigger(const ParkingSpotEnterData& data);
    void ParkingSpotExitTrigger(const ParkingSpotData& data);
    void AcceptPoint();
    void ShowDropPoint();
    void RejectPoint();
    void ReSet();
    void HidePickupPoints();
    void ShowPickupPoints();
    /// Ties keep the earlier spot; the list must hold one.
    ParkingSpot* GetClosestPickupPoint(Vec3 position) const;
    /// The next in the list, wrapping; the first for a spot not in it.
    ParkingSpot* GetNextPickupPoint(ParkingSpot& spot) const;
    /// A layout check: whether two spots share an object name, which rides that match spots by name cannot tell
    /// apart. Writes the names to `parkingSpotValidationInfo`.
    bool ValidateParkingSpots();
    std::string GetCurrentCharacterName() const { return PickUpPoint ? PickUpPoint->currentCharacterName : ""; }

    /// Whichever free drive fills: puts the car at the next spawn point.
    static inline std::function<void()> moveCarToNextSpawnPoint;
    void MovePlayerCarToNextSpawnPoint() {
        if (moveCarToNextSpawnPoint) moveCarToNextSpawnPoint();
    }

private:
    static constexpr float kLastDropRelease = 20;  ///< Metres.
};
