/*
 * Prepares a police stage in advance with a copy of the player's car, lets both settle, switches
 * them off, and later shows them in place of the level's view. SetUp waits for the level's car and
 * builds the first stage; hiding a shown stage destroys it and builds the next one at once. Each
 * build is followed three seconds later by TurnOffTheParent. The stage is new each time, while the
 * car copy in carGORef is kept and moved across. The sounds, and the stopping and starting of the
 * real car, are separate calls that do not depend on a stage being built.
 */
#include "game/level/session/police/cop_busting_script.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/helpers.h"
#include "game/device/audio_controls.h"
#include "game/device/audio_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/vehicle_gui.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/damage/vehicle_damage.h"
#include "game/vehicle/driving/car_sound_settings.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "game/weather/world/time_of_day_object_changer.h"

namespace {

constexpr float kTurnOffDelay = 3;     ///< Seconds during which a fresh stage and its car settle.
constexpr float kCarCopyLift = 0.55f;  ///< Metres above its spot at which the copy is made; it drops onto the ground.
constexpr float kCarRebuildLift = 1;   ///< Metres above its new spot for a copy moved to a rebuilt stage.
constexpr char kUntagged[] = "Untagged";

/// The player's car in the level being played.
MyCarControl* PlayersCar() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

/// Keeps the copy away from everything that looks for the player's car: it must not trip a trigger, cost a life,
/// take the camera or be taken for the player's car.
void MarkAsCopy(Object& copy) {
    const int layer = LayerNamed(VNLGameConstants::LAYERNAME_CopBusting);
    ObjectExtensions::RunOnChildrenRecursive(&copy, [layer](Object& part) {
        part.SetLayer(layer);
        // CheckpointCollision, for one, reacts to colliders tagged "Car", so a part that kept that
        // tag could count as the player passing a checkpoint.
        part.tag = kUntagged;
    });
    if (Cars* model = copy.Get<Cars>()) {
        model->copBustingCar = true;
        copy.name += "CopBusting";
    }
}

template <class T>
void DisableAll(Object& root) {
    for (T* component : root.GetAllInChildren<T>(true)) component->SetEnabled(false);
}

}  // namespace

// Searches again on each call for as long as nothing is found, and then returns an empty
// reference, so callers test the result before use.
Ref<CopBustingScript> CopBustingScript::Instance() {
    if (!instance) {
        CopBustingScript* found = FindComponent<CopBustingScript>();
        instance = found ? Ref<CopBustingScript>(*found) : Ref<CopBustingScript>();
    }
    return instance;
}

void CopBustingScript::OnCreate() {
    instance = *this;
    Start(&CopBustingScript::SetUp);
}

// A missing stage or car copy is only logged. The switch-off is scheduled all the same, because
// TurnOffTheParent copes with either being absent.
Routine CopBustingScript::SetUp() {
    if (Camera* main = Camera::Main()) mainCameraRef = *main;
    // GenerateTheCar may need the template name held by the level, so nothing is built before the
    // level has its car.
    co_await Until([] { return PlayersCar() != nullptr; });
    SetUpTheCopBustingBasic();
    if (randomBustingSceneNumber < 0) {
        LogError("Error, Hey programmer, Cop busting scene is not assigned properly");
    } else if (!carGORef) {
        LogError("Error, Hey Programmer, No car generate for the cop busting so don't show");
    }
    After(kTurnOffDelay, &CopBustingScript::TurnOffTheParent);
}

// Runs once from SetUp and again after each stop. Whoever calls it must also schedule
// TurnOffTheParent, since it leaves the props and the car copy active.
void CopBustingScript::SetUpTheCopBustingBasic() {
    // The car copy is created under the scene's root and not under the stage, so it survives this
    // and is reused below.
    if (currentCopBustingPrefabDataScript) Destroy(currentCopBustingPrefabDataScript->Self());
    currentCopBustingPrefabDataScript = nullptr;
    playerCarParentTransform = nullptr;
    const int scenes = static_cast<int>(copBustingSceneData.size());
    // With no stages to choose from the index stays -1, which SetUp reports as an error.
    randomBustingSceneNumber = scenes > 0 ? Rng().Range(0, scenes) : -1;
    if (randomBustingSceneNumber < 0) return;

    const CopBustingSceneDataClass& record = copBustingSceneData.at(randomBustingSceneNumber);
    Object& stage = Instantiate(record.copBustingPrefab, record.name, record.spawnPosition.Get());
    stage.SetLocalPosition(Vec3(0)).SetLocalRotation(Quat(1, 0, 0, 0));
    CopBustingPrefabData* data = stage.Get<CopBustingPrefabData>();
    if (!data) return LogError("A police stage lacks its data.");
    currentCopBustingPrefabDataScript = *data;
    playerCarParentTransform = data->playerCarParentTransform;

    for (const Ref<Object>& slot : data->policeCarTransforms) {
        // Each slot draws on its own, so the same police car can stand in several slots.
        if (!slot || copBustingPoliceCarData.empty()) continue;
        const CopBustingPoliceCarDataClass& police = Rng().Pick(copBustingPoliceCarData);
        Instantiate(police.copBustingCopCarsPrefab, police.name, slot.Get())
            .SetLocalPosition({0, police.yPosition, 0})
            .SetLocalRotation(Quat(1, 0, 0, 0));
    }

    // A copy that could not be made earlier is tried again with each new stage. An existing one is
    // moved to the new spot and woken, as HideCopBustingScene has just switched it off.
    if (!carGORef) {
        GenerateTheCar();
    } else if (playerCarParentTransform) {
        const Object& spot = *playerCarParentTransform;
        carGORef->SetPosition(spot.Position() + kUp * kCarRebuildLift).SetRotation(spot.Rotation());
        carGORef->SetActive(true);
    }
    // Only the camera goes off here. The props stay active so that the cars can come to rest
    // before TurnOffTheParent.
    if (data->cameraGO) data->cameraGO->SetActive(false);
}

// Leaves carGORef empty whenever it gives up: no stage, no spot, no catalogue, no matching record
// or no template. The stage is then shown without the player's car.
void CopBustingScript::GenerateTheCar() {
    using namespace VNLGameConstants;
    const CopBustingPrefabData* data = currentCopBustingPrefabDataScript.Get();
    if (!data || !playerCarParentTransform) return;
    const Object& spot = *playerCarParentTransform;

    // The default is written back to CurrentCar, so later readers see it as well.
    if (CurrentCar.Get().empty()) CurrentCar = std::string(DefaultCar);
    const auto& catalogue = CarDynamicData::carDynamicData;
    if (!catalogue) return;
    const auto& cars = catalogue->SortedDynamicCars;
    const std::string wanted = CurrentCar;
    const auto record =
        std::find_if(cars.begin(), cars.end(), [&](const CarRecord& car) { return car && car->_CarName == wanted; });
    if (record == cars.end()) return;

    std::string path = CarTemplatePath((*record)->_CarName);
    // There are three cases. A built-in car uses its own template path, a downloaded bundle car
    // uses the template named by the level, and a bundle car that is not downloaded is replaced by
    // the default car.
    if ((*record)->isAssetBundle && AssetBundleDownloadManager::IsCarDownloaded((*record)->_CarName)) {
        // The copy is made from the model that the level took from the bundle for the player's car.
        const GameManager* level = GameManager::Current();
        path = level ? level->playerCarPrefabFromBundleGOForCopBusting : std::string();
        if (path.empty() || !HasTemplate(path)) {
            return LogInfo(
                Format("<color=blue>Something went wrong. this should not call at all. car is not loaded from "
                       "asset bundle and still cop busting car called</color> {0}",
                       Self().name));
        }
    } else if ((*record)->isAssetBundle) {
        // This changes the current car itself and not just the model used for the copy.
        CurrentCar = std::string(DefaultCar);
        path = CarTemplatePath(DefaultCar);
    }
    Object* copy = Instantiate(path, scenes::RootOf(Self().SceneName()), MarkAsCopy);
    if (!copy) return;
    copy->SetPosition(spot.Position() + kUp * kCarCopyLift).SetRotation(spot.Rotation());
    copy->SetActive(true);
    carGORef = *copy;
}

// Ends the settling time. The copy's driving, damage, display and sound components are disabled
// for good, so that waking it later brings back a model to look at and not a second car that can
// be driven.
void CopBustingScript::TurnOffTheParent() {
    if (currentCopBustingPrefabDataScript && currentCopBustingPrefabDataScript->parentGO) {
        currentCopBustingPrefabDataScript->parentGO->SetActive(false);
    }
    if (!carGORef) return;
    Object& copy = *carGORef;
    LogInfo(Format("Turning off the police stop's copy of {0}", copy.name));
    copy.SetActive(false);
    DisableAll<VehicleControl>(copy);
    DisableAll<VehicleDamage>(copy);
    DisableAll<VehicleGUI>(copy);
    DisableAll<CustomPlayerController>(copy);
    DisableAll<Cars>(copy);
    DisableAll<CarSoundSettings>(copy);
    DisableAll<ControlSFX>(copy);
    // The sources come back with the copy when it is shown; without a clip they have nothing to
    // play.
    for (AudioSource* source : copy.GetAllInChildren<AudioSource>(true)) source->clip = nullptr;
    LogInfo(Format("Turned off the police stop's copy of {0}", copy.name));
}

void CopBustingScript::ShowCopBustingScene() {
    // The level's camera is found before the stage's own comes on, which would otherwise pass for it.
    Camera* levelCamera = mainCameraRef ? mainCameraRef.Get() : Camera::Main();
    ShowStage(true);
    if (carGORef) {
        carGORef->SetActive(true);
        // The component was disabled by TurnOffTheParent but is still there, and is used here only
        // to give the copy the same headlight state as the real car.
        VehicleControl* copy = carGORef->Get<VehicleControl>();
        const MyCarControl* car = PlayersCar();
        if (copy && car) {
            copy->SetHeadLights(car->isUpperHeadlight);
        } else {
            LogError("Cop busting car lights not sync");
        }
    }
    VNLAdHelper::ToggleBanner(false);
    // Only a camera that was running is remembered and switched off, so that HideCopBustingScene
    // turns the same one on again. It goes off after the stage's camera has come on.
    if (levelCamera && levelCamera->IsEnabled()) {
        mainCameraRef = *levelCamera;
        levelCamera->SetEnabled(false);
    }
}

// Undoes ShowCopBustingScene and PlayPoliceSiren, and has the next stage settling while the player
// drives on.
void CopBustingScript::HideCopBustingScene() {
    ShowStage(false);
    if (carGORef) carGORef->SetActive(false);
    // Must follow the two lines above: it destroys the stage they switch off, and it wakes the car
    // copy again so that it can drop onto its new spot.
    SetUpTheCopBustingBasic();
    if (policeSirenAudioSource) policeSirenAudioSource->Stop();
    VNLAdHelper::ToggleBanner(true);
    if (mainCameraRef && !mainCameraRef->IsEnabled()) mainCameraRef->SetEnabled(true);
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(true);
    After(kTurnOffDelay, &CopBustingScript::TurnOffTheParent);
}

void CopBustingScript::ShowStage(bool show) {
    if (!currentCopBustingPrefabDataScript) return;
    const CopBustingPrefabData& data = *currentCopBustingPrefabDataScript;
    if (data.cameraGO) data.cameraGO->SetActive(show);
    if (data.parentGO) data.parentGO->SetActive(show);
}

void CopBustingScript::PlayPoliceSirenFromLowToHigh() {
    if (GameManager* level = GameManager::Current()) {
        // The level's own source is silenced even when the siren below cannot be played, since the
        // siren's checks come later.
        if (AudioSource* music = level->Self().Get<AudioSource>()) music->SetEnabled(false);
    }
    if (!AudioManager::aud || !policeSirenLowToHighAudioSource) return;
    policeSirenLowToHighAudioSource->clip = AudioManager::aud->policeLowToHighSirenAudio;
    policeSirenLowToHighAudioSource->Play();
}

void CopBustingScript::PlayPoliceRadio() {
    // The list is checked for being empty before a clip is picked from it at random.
    if (!AudioManager::aud || AudioManager::aud->policeRadioAudio.empty() || !policeRadioAudioSource) return;
    policeRadioAudioSource->clip = Rng().Pick(AudioManager::aud->policeRadioAudio);
    policeRadioAudioSource->Play();
}

// Takes over from the rising siren, which is stopped first so that the two do not overlap.
void CopBustingScript::PlayPoliceSiren() {
    if (policeSirenLowToHighAudioSource) policeSirenLowToHighAudioSource->Stop();
    if (policeSirenAudioSource) {
        policeSirenAudioSource->SetEnabled(true);
        // Without an audio manager the source plays whatever clip it already has.
        if (AudioManager::aud) policeSirenAudioSource->clip = AudioManager::aud->policeSirenAudio;
        policeSirenAudioSource->loop = true;
        policeSirenAudioSource->Play();
    }
    // Effects stay off until HideCopBustingScene turns them on; StopCopBustingPoliceSiren ends the
    // siren alone.
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(false);
}

void CopBustingScript::StopCopBustingPoliceSiren() {
    if (policeSirenAudioSource) policeSirenAudioSource->Stop();
}

void CopBustingScript::StopPlayerCarBecauseOfCopBusting() {
    // A repeated call drops the pending wait and begins it anew, so two waits never run side by
    // side.
    Stop(&CopBustingScript::StopTheCar);
    Start(&CopBustingScript::StopTheCar);
}

Routine CopBustingScript::StopTheCar() {
    if (!PlayersCar()) co_return;
    // The level can be used without a check because PlayersCar returns null when there is none.
    // After the wait the car is looked up afresh, as it may have gone in the meantime.
    co_await Seconds(static_cast<float>(GameManager::Current()->notificationTime));
    if (!PlayersCar()) co_return;
    PlayersCar()->StopVehicle();
    if (const auto hud = UIManager::ui()) {
        hud->Brake(0);
        hud->Accelerator(0);
    }
}

void CopBustingScript::StartTheCarAgain() {
    Cancel(&CopBustingScript::StartTheCarAgain);
    // Only the first call starts the car; the flag is not reset in this class.
    if (carAlreadyStarted) return;
    carAlreadyStarted = true;
    if (MyCarControl* car = PlayersCar()) car->StartVehicle();
}

void CopBustingCopCarLightTurnOnOffManager::UpdateLights(bool on) {
    if (lightGO) lightGO->SetActive(on);
    for (const Ref<Object>& siren : sirenGO) {
        if (siren) siren->SetActive(on);
    }
}

void CopBustingCopCarLightTurnOnOffManager::OnStart() {
    using VNLGameConstants::curMode;
    // Night chapters always have the lights on, free mode asks the time of day, and other modes
    // switch them off. This is decided once, at start.
    UpdateLights(curMode == ChapterMode::NIGHT ||
                 (curMode == ChapterMode::FREE && VNL::WaToD::TimeOfDayObjectChanger::IsNightTime()));
}
