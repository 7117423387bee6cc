#pragma once

#include "engine/scene/component.h"

class BaseGarage;
class VirtualCamera;

/// Fits the showroom to the car on show: the camera's distance, the size of the platform, and the car's mirror image in
/// the floor.
class ShowroomStage : public Component {
public:
    Ref<BaseGarage> garage;
    Ref<VirtualCamera> camera;
    Ref<Object> platform;
    Ref<Object> mirror;  ///< Turned upside down under the floor.

    void LateUpdate() override;

private:
    void FrameCar();
    void Reflect(Object* car);

    Ref<Object> reflected, image;
    size_t reflectedLook = 0;  ///< Of the car when its image was made.
    float margin = 0;          ///< 0 until the first frame.
    float lift = 0;            ///< Metres.
};
