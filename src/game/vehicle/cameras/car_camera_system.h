#pragma once

#include "engine/animation/camera/free_look_camera.h"

class CarCustomisation;

/// Marks the object that holds a car's camera sets.
class CarCameraRigs : public Component {};

/// The virtual cameras that come with a car and frame it where it is shown rather than driven. They need a
/// `CameraDirector` on the scene's camera. At most one is enabled.
class CarCameraSystem : public Component {
public:
    /// The set created last.
    static inline Ref<CarCameraSystem> instance;

    Ref<FreeLookCamera> FreeLookCam;
    Ref<VirtualCamera> DefaultCam, WheelCam, SpoilerCam, DecalCam, UpsellCam, UpsellCamLeftSide;
    Ref<TargetGroup> BoundingAnchors;
    Ref<Object> spoilerAnchor;
    Vec2 wheelVirtualCamScreenOffsetForUpsell{0, 0.078f};  ///< Fractions of the screen.
    Vec2 spoilerVirtualCamScreenOffsetForUpsell{0.03f, 0};

    void EnableFreeLookCamera();
    /// Hands over to the garage's own camera, where there is one.
    void EnableClassicCam();
    void EnableDefaultCamera() { EnableClassicCam(); }
    void EnableWheelCam();
    void EnableSpoilerCam();
    void EnableDecalCam();
    void EnableUpsellCam();
    void EnableSecondUpsellCam();
    /// These show the whole car first, and move in after a moment.
    void EnableWheelCamForUpsell();
    void EnableSpoilerCamForUpsell();

    void SetUpWheelCam();
    void SetUpSpoilerCam();
    void SetupBoundingAnchors();

    void OnCreate() override { instance = this; }

private:
    std::array<VirtualCamera*, 7> All() const;
    bool IsComplete() const;
    void EnableOnly(const VirtualCamera* wanted);
    void MoveInForUpsell(VirtualCamera& closeUp, Vec2 screenOffset, bool logsItsPlace);
    Routine ShowTheCamAfterDelay(Ref<VirtualCamera> camera, float delay = 1.5f);
};
