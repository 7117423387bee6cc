#pragma once

#include "engine/scene/scenes.h"

class AudioSource;
class Camera;

/// On the root of a staged police scene.
class CopBustingPrefabData : public Component {
public:
    Ref<Object> parentGO;  ///< Holds the props.
    Ref<Object> cameraGO;
    Ref<Object> playerCarParentTransform;
    std::vector<Ref<Object>> policeCarTransforms;
};

/// Switches a police car's lights on at night.
class CopBustingCopCarLightTurnOnOffManager : public Component {
public:
    Ref<Object> lightGO;
    std::vector<Ref<Object>> sirenGO;

    void UpdateLights(bool on);
    void OnStart() override;
};

/// The scene "CopBusting": it stages the police stop in advance, with a copy of the player's car, far from the town;
/// plays the police's sounds; and shows the stage in place of the level when the stop comes.
class CopBustingScript : public Component {
public:
    static constexpr char kScene[] = "CopBusting";

    struct CopBustingSceneDataClass {
        std::string name;
        Builder copBustingPrefab;
        Ref<Object> spawnPosition;
    };
    struct CopBustingPoliceCarDataClass {
        std::string name;
        Builder copBustingCopCarsPrefab;
        float yPosition = 0;  ///< Metres above its slot.
    };

    std::vector<CopBustingSceneDataClass> copBustingSceneData;
    std::vector<CopBustingPoliceCarDataClass> copBustingPoliceCarData;
    Ref<AudioSource> policeSirenLowToHighAudioSource, policeSirenAudioSource, policeRadioAudioSource;
    Ref<Object> carGORef;                  ///< The copy of the player's car.
    Ref<Object> playerCarParentTransform;  ///< The copy's spot in the stage built last.
    int randomBustingSceneNumber = -1;     ///< The stage built last; -1 for none.

    /// None while the scene is not loaded. While there is one, the customisation reports its source as "copbusting".
    static Ref<CopBustingScript> Instance();

    void PlayPoliceSirenFromLowToHigh();
    void PlayPoliceRadio();
    void PlayPoliceSiren();
    void StopCopBustingPoliceSiren();

    void ShowCopBustingScene();
    /// Also prepares a fresh stage.
    void HideCopBustingScene();

    void StopPlayerCarBecauseOfCopBusting();
    void StartTheCarAgain();

    void OnCreate() override;

private:
    Routine SetUp();
    Routine StopTheCar();
    void SetUpTheCopBustingBasic();
    void GenerateTheCar();
    void TurnOffTheParent();
    void ShowStage(bool show);

    static inline Ref<CopBustingScript> instance;
    Ref<CopBustingPrefabData> currentCopBustingPrefabDataScript;
    Ref<Camera> mainCameraRef;
    bool carAlreadyStarted = false;
};
