#pragma once

#include "engine/scene/component.h"

class AllCarsContainer;
class CarCameras;

/// Hands the wheel of a multi-car lesson from one waiting car to the next. Every car stays where it stands, parked,
/// except the one at `counter`, which the level drives and the lesson camera follows.
class SwitchCar : public Component {
public:
    std::vector<Ref<Object>> cars;  ///< In driving order; position 0 is never driven.
    Ref<CarCameras> cam;
    Ref<AllCarsContainer> carsContainer;
    int counter = 0;  ///< The list position of the car being driven.

    /// The next car takes the wheel; past the last one every car is parked.
    void Switch();

    void OnStart() override;
    /// In developer runs only: H switches, J puts the first car in the fifth place.
    void Update() override;
};
