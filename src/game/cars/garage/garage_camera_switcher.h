#pragma once

#include "engine/scene/component.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

class VirtualCamera;

/// Holds the garage's own camera, and hands the view back to it from a car's close-up cameras.
class GarageCameraSwitcher : public Component {
public:
    static inline Ref<GarageCameraSwitcher> instance;

    Ref<Object> ClassicCamera;
    bool isClassicCam = false;  ///< The car on show has no options that need a close-up.

    VirtualCamera* ClassicCam() const;
    void SwitchCameras(const CarRecord& car);
    void SetProperDefaultCamera();

    void OnCreate() override { instance = this; }
};
