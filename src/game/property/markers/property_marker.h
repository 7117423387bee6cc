#pragma once

#include <vector>

#include "game/freedrive/parking/main_parker_point.h"

namespace PropertyInvestment::Game {
class PropertyAccessor;
}

/// The park-in spot before a property. It shows itself, with the property's pointer on the minimap, to a car that
/// comes near and heads along the marker's left axis; parking in it opens the property's options. Once used it stays
/// hidden, and cannot be parked in, until the car has been 30 m away.
class PropertyAccessorMainParker final : public MainParkerPoint, public ICarParked {
public:
    static constexpr float kHiddenUntil = 30;  ///< Metres from the car.

    Ref<PropertyInvestment::Game::PropertyAccessor> propertyAccessor;  ///< On the same object; taken at start.
    Ref<Object> markerrenderer;                                        ///< The visible body.
    bool hideMarker = false;
    bool disableByOtherMarker = false;                  ///< Set: the marker never changes its look.
    Ref<Object> map_point;                              ///< The minimap pointer while one exists.
    float parkingSpotVisibilityDistance = 50;           ///< Metres; the point manager's value is the one used.
    float parkingSpotVisibilityDirectionFactor = 0.2f;  ///< The point manager's value is the one used.
    std::vector<Ref<MainParkerPoint>> mainParkers;      ///< Kept with the layout; the marker does not use it.
    float clearOfParkedCars = 0;                        ///< Metres around the bay in which no parked car stands.

    float ParkingSpotVisibilityDistance() const { return parkingSpotVisibilityDistance; }
    float ParkingSpotVisibilityDirectionFactor() const { return parkingSpotVisibilityDirectionFactor; }

    void OnStart() override;
    void Update() override;

    void CarParked() override;
    void CheckIfSpotCanBeShown();
    void ShowView();
    void HideView();
    void HideViewDistance();
    /// Metres to the player's car; -1 without a level controller or car.
    float DistanceFromCar() const;
    /// The dot of the marker's left axis and the car's forward axis; -1 without a level controller or car.
    float directionFromCar() const;

private:
    /// The parked cars are put away once they have drawn their looks, so that the run's random stream goes on as it
    /// would without the bay.
    Routine ClearParkedCars();
};

/// A tap on the property's building, while the car stands within 10 m of its marker, opens the options as parking
/// does. Only presses that land on no control count, and only with a player car.
class PropertyAccessorOnTap final : public Component {
public:
    static constexpr float kReach = 10;  ///< Metres from the marker to the car.

    Ref<PropertyInvestment::Game::PropertyAccessor> accessor;
    uint32_t layerMask = 0;  ///< The layers that the tap's ray passes through.
    Ref<PropertyAccessorMainParker> mainParker;

    void Update() override;
    /// What a press at that pixel does; false when it opens nothing.
    bool TapAt(Vec2 pixel);
};
