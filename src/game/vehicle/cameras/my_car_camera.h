#pragma once

#include "engine/animation/camera/virtual_camera.h"
#include "game/vehicle/cameras/car_views.h"

class Camera;
class CameraDirector;
class Cars;
class MyCarControl;

/// The cameras of a running level: one virtual camera per view, of which exactly one is enabled. A request that comes
/// during a blend is dropped, not queued.
class MyCarCamera : public Component {
public:
    using CarViews = ::CarViews;
    enum CarStates { SINGLE = 2, ATTACHED = 4 };

    struct CameraView {
        CarViews CarView = CarViews::DEFAULT;
        Ref<VirtualCamera> GameCamera;
        int CarState = SINGLE;  ///< `CarStates` flags.
        bool isActive = true;
    };

    /// The rig created last.
    static inline Ref<MyCarCamera> instance;
    static inline Signal<CarViews> OnCameraChanged;
    static inline Signal<> OnInitialised;

    std::vector<CameraView> MyGameCameras;  ///< The first active one is the fallback, the last the top camera.
    bool ReverseCameraActive = true;
    bool InclinedCameraActive = true;
    Ref<MyCarControl> myactiveCar;
    Ref<Cars> _myCar;
    Ref<VirtualCamera> topCamera;
    /// The chase view's damping as built, put back when the car leaves a turning platform. Seconds.
    float xDamping = 0, yDamping = 0, zDamping = 0, pitchDamping = 0, yawDamping = 0;

    /// A forced view is shown without becoming the current one. `isMirror` puts the camera on the car's right.
    void ChangeCamera(CarViews view, bool isForced = false, bool isMirror = false);
    /// Shows the next active view.
    void ChangeCamera();
    /// The HUD's buttons: chase, interior and bonnet in turn; and the look back.
    void BackCam();
    void NormalCam();

    /// Hides or shows the whole rig, for when another camera takes the screen.
    void ToggleCameraStates(bool state);
    void ToggleCameraUpdate(bool state);
    void SetDampingValues(float value = 0);
    void ResetDampingValues();

    /// After a second, goes to the kept view; ends when that view is live.
    Routine StartActiveCamera();
    Routine WaitWhileCameraIsChanged();
    /// A blend runs or is about to begin.
    bool IsChangingView() const;

    CarViews CurrentCarView() const { return _currentCarView; }
    CarViews GetLastCarView() const { return _currentCarView; }
    /// The view kept for the next level; never the rear or top view.
    CarViews LastCarView() const;
    VirtualCamera* CurrentVCam() const { return _currentVCam.Get(); }
    VirtualCamera* GetVirtualGameCamera(CarViews view) const;
    Camera* RenderCamera() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Follow(MyCarControl& car);
    bool IsBlending() const;
    bool RefusesWhileBlending() const;
    void Show(CarViews view, bool isMirror);
    void KeepView(CarViews view) const;
    void ReportButton(std::string_view pattern) const;
    FollowBody* ChaseBody() const;

    void SwitchToRear(int direction);
    void SwitchToInclined(int inclinedState);
    Routine FollowDirection(int direction);
    Routine FollowInclination(int inclinedState);

    CarViews _currentCarView = CarViews::DEFAULT;
    size_t cameraSwitchCount = 0;
    Ref<CameraDirector> _cameraController;
    Ref<VirtualCamera> _currentVCam;
    mutable Ref<Camera> renderCamera;
};
