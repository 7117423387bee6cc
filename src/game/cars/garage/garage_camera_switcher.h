#pragma once

#include "engine/animation/camera/virtual_camera.h"

/// Chooses between the garage's own camera and the shown car's. TODO(cars): its scene.
class GarageCameraSwitcher : public Component {
public:
    static inline Ref<GarageCameraSwitcher> instance;
    Ref<VirtualCamera> ClassicCam;
};
