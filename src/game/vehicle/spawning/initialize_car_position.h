#pragma once

#include "engine/scene/component.h"

/// Takes the player's car to the start of a challenge event, out of the camera's sight.
class InitializeCarPosition : public Component {
public:
    static inline Ref<InitializeCarPosition> instance;
    Ref<Object> SpawnPoint;

    /// `placed` runs once the car is live again; never without a player car.
    void AttemptToSetCarPosition(Action placed);

    void OnCreate() override { instance = this; }

private:
    Routine Place(Action placed);
};
