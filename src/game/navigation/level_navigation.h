#pragma once

#include "engine/scene/component.h"

/// Guides the player's car to an authored destination in a level scene, with the road and minimap arrows drawn from
/// the route's first point rather than from the car.
class LevelNavigation : public Component {
public:
    static inline Ref<LevelNavigation> Instance;

    Ref<Object> Destination;

    /// From the level's car to `Destination`; nothing without either.
    void StartNavigation();
    void StopNavigation();

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override { StopNavigation(); }
};
