/*
 * Drives a car model's needles and small sounds, and keeps its unlocked state in the preferences.
 * OnCreate settles the panels and their materials; OnStart then finds the camera and the steering
 * wheel and, inside a level, adds the sources that Honk and the blinker play through. The
 * seat-belt source is made on first demand instead and destroyed by StopSeatBeltWarn, so the
 * methods that touch it must expect null. A model marked copBustingCar leaves OnStart and Update
 * early.
 */
#include "game/vehicle/cars.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr float kNeedleSweep = -220;  ///< Degrees.
constexpr float kFullScaleSpeed = 80;
constexpr float kFullScaleRpm = 2000;
constexpr float kBlinkerPeriod = 0.5f;  ///< Seconds.
constexpr float kLongestBeltWarning = 5;

void TurnNeedle(const Ref<Object>& needle, float degrees) {
    if (needle) needle->SetLocalEuler({needle->LocalEuler().x, 0, degrees});
}

bool IsSceneActive(std::string_view one, std::string_view other) {
    return scenes::Active() == one || scenes::Active() == other;
}

AudioSource& AddEffectSource(Object& car) {
    AudioSource& source = car.Add<AudioSource>();
    vehicle::RouteToEffects(source);
    return source;
}

}  // namespace

Cars* Cars::Player() {
    // With a player car the search ends here, even if Get finds no model on it; the loop serves
    // scenes without one.
    if (const MyCarControl* car = vehicle::PlayerCar()) return car->Self().Get<Cars>();
    for (Cars* model : FindComponents<Cars>()) {
        if (!model->copBustingCar) return model;
    }
    return nullptr;
}

void Cars::OnCreate() {
    if (!instance) instance = this;
    myCar = Self().Get<MyCarControl>();
    // The fallback must come before the materials are read below, since both door references are
    // dereferenced there. A model therefore needs a body.
    if (!leftDoor) leftDoor = body;
    if (!rightDoor) rightDoor = body;
    _bodyMaterials = body->materials;
    _doorLeftMaterials = leftDoor->materials;
    _doorRightMaterials = rightDoor->materials;
}

void Cars::OnEnable() {
    MyCarCamera::OnCameraChanged.Add(*this, &Cars::OnCameraChanged);
    CarLevel::copBustingStatusChange.Add(*this, &Cars::CopBustingStatusChange);
}

void Cars::OnDisable() {
    MyCarCamera::OnCameraChanged.Remove(*this);
    CarLevel::copBustingStatusChange.Remove(*this);
}

void Cars::OnStart() {
    if (!copBustingCar) {
        SetCurrentCamPos(allCamPos::normal);
        if (unlockedByDefualt) SetCarUnlocked(true);
    }
    // Zeroing x puts the bonnet view on the model's centre line and keeps its height and its place
    // along the car. This happens before the early return, so police-stop copies get it too.
    if (interiorPoint2) interiorPoint2->SetLocalPosition(interiorPoint2->LocalPosition() * Vec3(0, 1, 1));
    vehicle::Show(interior, false);
    if (copBustingCar) return;

    MainCam = Camera::Main();
    if (MainCam) originalFov = MainCam->fieldOfView;
    tempSteering = FindComponent<Steering>();
    if (PoliceSiren && IsSceneActive("DealsCarsView", "Garage")) PoliceSiren->Stop();
    const CarLevel::Level* level = CarLevel::current();
    // Without a level no honk or blinker source is added here, which is why Honk and
    // PlayBlinkerAudio test for null.
    if (!level) return;

    AddSoundSources();
    if (level->IsRainOn() && interior && !IsSceneActive("InterimScreen", "Garage")) {
        Instantiate("rain effect", interior.Get());
    }
}

void Cars::Update() {
    const CarHud::Hud* hud = CarHud::current();
    if (copBustingCar || !hud || !myCar) return;
    // A speed of 40 is half of full scale and turns the needle to -110 degrees; from 80 upwards it
    // stays at -220.
    TurnNeedle(speedometer, kNeedleSweep * Clamp01(myCar->speed / kFullScaleSpeed));
    // The sweep is negative, so -220 is the lower bound: 1000 rpm gives -110, and below about 91
    // rpm the needle rests at -10. Zero is left for an engine that is not running.
    const float revs = Clamp(myCar->motorRPM * kNeedleSweep / kFullScaleRpm, kNeedleSweep, -10);
    TurnNeedle(tacometer, hud->EngineStarted() ? revs : 0);
}

void Cars::SetPoliceLight(Object* light) {
    if (light) policeLightHideInInterior = light;
}

bool Cars::isCarUnlocked() const {
    // A car that costs nothing counts as unlocked whatever is stored; a car with no stored entry
    // counts as locked.
    return carUnlockCost == 0 || prefs::GetInt(carName + "unlocked", 0) == 1;
}

void Cars::SetCarUnlocked(bool unlocked) {
    prefs::SetInt(carName + "unlocked", unlocked ? 1 : 0);
    prefs::Save();
}

void Cars::AddSoundSources() {
    honk = AddEffectSource(Self());
    blinkerAudio = AddEffectSource(Self());
    // Both stay silent until asked, and neither loops; the clips are the audio owner's.
    if (!AudioManager::aud) return;
    honk->clip = AudioManager::aud->honkAudio;
    blinkerAudio->clip = AudioManager::aud->blipAudio;
}

void Cars::Honk() {
    if (!honk || !AudioManager::aud) return;
    // Set again on each call, because AddSoundSources leaves the clip empty if the audio owner did
    // not exist yet.
    honk->clip = AudioManager::aud->honkAudio;
    honk->Play();
}

void Cars::StartBlinker() {
    // Cancelling first keeps a repeated call from stacking a second timer and doubling the ticks.
    StopBlinker();
    Every(kBlinkerPeriod, kBlinkerPeriod, &Cars::PlayBlinkerAudio);
}

void Cars::StopBlinker() {
    Cancel(&Cars::PlayBlinkerAudio);
}

void Cars::PlayBlinkerAudio() {
    // While Settings::settings is set the tick is only skipped: the timer runs on, and the sound
    // returns with the next tick after it clears.
    if (!blinkerAudio || !AudioManager::aud || Settings::settings) return;
    blinkerAudio->clip = AudioManager::aud->blipAudio;
    blinkerAudio->Play();
}

void Cars::StartSeatBeltWarn() {
    if (!seatBeltSource) seatBeltSource = AddEffectSource(Self());
    if (AudioManager::aud) seatBeltSource->clip = AudioManager::aud->seatBeltAudio;
    seatBeltSource->loop = false;
    seatBeltSource->SetEnabled(true);
    seatBeltSource->Play();
    Start(&Cars::CutOffSeatBeltWarning);
}

Routine Cars::CutOffSeatBeltWarning() {
    co_await Seconds(kLongestBeltWarning);
    // StopSeatBeltWarn may have destroyed the source during the wait.
    if (!seatBeltSource) co_return;
    seatBeltSource->Stop();
    seatBeltSource->SetEnabled(false);
}

void Cars::StopSeatBeltWarn() {
    // The reference is cleared as the source is destroyed, so later calls see null and the next
    // StartSeatBeltWarn adds a new source.
    if (seatBeltSource) Destroy(*std::exchange(seatBeltSource, nullptr));
}

void Cars::GamePaused() {
    if (seatBeltSource) seatBeltSource->Stop();
}

void Cars::GameResumed() {
    if (seatBeltSource) seatBeltSource->Play();
}

void Cars::CopBustingStatusChange(bool started) {
    if (copBustingCar || !seatBeltSource) return;
    if (started) {
        seatBeltSource->Pause();
    } else {
        seatBeltSource->Play();
    }
}

void Cars::CollideSoundPlay() {
    if (myCar) myCar->CarCrashed();
}
