#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/cameras/car_views.h"

class AudioSource;
class Camera;
class Material;
class MeshRenderer;
class MyCarControl;
class Steering;

/// What the rest of the game knows of a car model: its catalogue name, its panels, its cabin and its small sounds.
class Cars : public Component {
public:
    enum class allCamPos { interior, bonet, normal, far };
    using Materials = std::vector<std::shared_ptr<Material>>;

    struct AtlasMaterialsForUpsell {
        std::shared_ptr<Material> AtlasMaterial, MaterialToSwitch;
    };

    /// The first model created while none was registered.
    static inline Ref<Cars> instance;

    std::string carName;
    int carUnlockCost = 0;
    bool unlockedByDefualt = true;
    bool isAutorizedVehicle = false;
    bool copBustingCar = false;  ///< The copy in the police scene: it leaves cameras, sounds and needles alone.
    Ref<MyCarControl> myCar;

    Ref<MeshRenderer> body, leftDoor, rightDoor;  ///< Without doors of its own, the body stands for them.
    Ref<MeshRenderer> vnlLogo_1, vnlLogo_2;
    bool showDefaultMatrialForFirstColor = false;
    Materials originalMaterials;
    std::vector<AtlasMaterialsForUpsell> atlasMaterialsForUpsell;

    Ref<Object> interior, character, steeringWheel, speedometer, tacometer;
    Ref<Object> interiorPoint;        ///< The driver's eyes.
    Ref<Object> interiorPoint2;       ///< On the bonnet.
    std::vector<Ref<Object>> ToHide;  ///< In the interior view.
    Ref<Object> extraObjectsToHideInInterior, policeLightHideInInterior;
    bool dontHideInterior = false;

    // Authored on some models; nothing reads them.
    bool overrideCam = false, overrideCam2 = false;
    bool isConceptCar = false, isPinkLambo = false;
    uint32_t ShadowIgnoreLayers = 0;

    std::string gameCameraRig = "CAMERA_SET_INGAME.prefab";
    float camFOV = 60;
    float CameraDistanceOffset = 0;  ///< Metres added to the older follow camera's distance.
    Signal<> OnCamPosSet;

    Ref<AudioSource> PoliceSiren;
    /// The on-screen wheel, which the cabin's own wheel follows. The HUD may come after the car, so it is looked for
    /// again while it is missing.
    Ref<Steering> tempSteering;

    /// The model of the level's player car, else the first one that is not a police-stop copy. Null without any.
    static Cars* Player();

    // A getter gives the set as authored; a setter changes only what is shown.
    const Materials& BodyMaterials() const { return _bodyMaterials; }
    const Materials& DoorLeftMaterials() const { return _doorLeftMaterials; }
    const Materials& DoorRightMaterials() const { return _doorRightMaterials; }
    /// Null is ignored.
    void SetPoliceLight(Object* light);

    bool isCarUnlocked() const;
    void SetCarUnlocked(bool unlocked);

    /// Replaces any in-level camera rig with this car's own, showing the top view.
    void AddMyCarCamera();
    allCamPos currentCamPos() const { return currentCamPosmain; }
    void SetCurrentCamPos(allCamPos position);
    /// Applies `currentCamPos` to the older follow camera.
    void ChangeCamera();

    void Honk();
    void StartBlinker();
    void StopBlinker();
    void StartSeatBeltWarn();
    void StopSeatBeltWarn();
    void CollideSoundPlay();
    void GamePaused();
    void GameResumed();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    void AddSoundSources();
    void PlayBlinkerAudio();
    Routine CutOffSeatBeltWarning();
    void CopBustingStatusChange(bool started);

    void OnCameraChanged(CarViews view);
    Routine SetUpInterior(bool on);
    void ShowPanels(bool shown);
    void ShowOutside(bool shown);
    void MountCamera(Object& point);

    Materials _bodyMaterials, _doorLeftMaterials, _doorRightMaterials;
    allCamPos currentCamPosmain = allCamPos::normal;
    Ref<Camera> MainCam;
    float originalFov = 60;
    Ref<AudioSource> honk, blinkerAudio, seatBeltSource;
};
