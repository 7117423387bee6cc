#pragma once

#include "engine/scene/component.h"

class CarCameras;

/// Glides the lesson camera's focus from one car to the next, so that the camera follows a smooth path.
class Tag : public Component {
public:
    Ref<CarCameras> cam;

    Routine LerpToVehicle(Ref<Object> to);
    Routine LerpHeight(float from, float to);
};

/// A relay of cars, each waiting at its own place: reaching a target hands the wheel to the next car, with time of its
/// own, and the car just finished vanishes 2 s later.
class TimeTrail : public Component {
public:
    std::vector<Ref<Object>> cars;  ///< In driving order.
    Ref<CarCameras> cam;
    std::vector<int> timers;  ///< Seconds granted to each car.
    Ref<Tag> tag;
    Ref<Object> carobj;  ///< The car waiting to be hidden.

    /// Makes car `index` the player's car; an index past the last parks them all.
    void carchanging(int index);

    void OnStart() override { carchanging(0); }

private:
    Routine HideFinishedCar();
};
