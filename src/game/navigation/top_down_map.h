#pragma once

#include "engine/scene/component.h"

/// A plain top-down view of the player's car: the camera hangs over it at its own height and the mark lies flat,
/// keeping the car's heading.
class Map : public Component {
public:
    Ref<Object> playerMark;
    Ref<Object> playerCam;
    Ref<Object> player;  ///< The player's car (tagged "Car"), found at start.

    void OnStart() override;
    void Update() override;
};
