/*
 * Works out, in the car's space, where a person stands, boards and sits, and runs the instructor's
 * arrival and departure from these points. Side decides between right and left for the positions
 * and the door alike. InstantiateCharacterInGame has to come before the Start methods, which use
 * the instructor it finds without checking for null. On the way out, the instructor's last
 * animation state calls CheckAfterAnim, which ends the level or hands the view back to the car.
 */
#include "game/vehicle/characters/vehicle_character_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/passenger_link.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/surroundings.h"
#include "world/sounds/sounds.h"

namespace {

constexpr float kDoorAngle = 58;        ///< Degrees.
constexpr float kDoorSwingTime = 0.3f;  ///< Seconds, like the next.
// The whole swing, opening and shutting included. It has to be at least twice kDoorSwingTime, or
// the door would turn back before it is fully open.
constexpr float kDoorTime = 1.55f;
constexpr float kHighestStep = 0.5f;  ///< Metres; anything higher beside the car is not ground.

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

// The fallback is static, so the reference handed out stays valid after the call.
const _DynamicCarProperties& OrDefault(const CarRecord& record) {
    static const _DynamicCarProperties unknown;
    return record ? *record : unknown;
}

}  // namespace

VehicleCharacterSettings* VehicleCharacterSettings::OfPlayer() {
    const Cars* car = Cars::Player();
    return car ? car->Self().Get<VehicleCharacterSettings>() : nullptr;
}

void VehicleCharacterSettings::OnCreate() {
    instance = this;
    myCar = Self().Get<Cars>();
    Measure();
}

void VehicleCharacterSettings::OnStart() {
    SetDummyData();
    // The box is in world space, so it is read again in case the car has been moved since
    // OnCreate.
    Measure();
}

void VehicleCharacterSettings::Measure() {
    if (myCar && myCar->body) vehicleBound = myCar->body->WorldBounds();
}

void VehicleCharacterSettings::SetDummyData() {
    // With the start point 4 m out and the door 3 m nearer, the door lies 1 m from the car's
    // centre line.
    initialPos = {4, 0, 0};
    distanceToDoor = 3;
}

// The car's right is 1. The test groups as "not in free drive, or waiting on the right", so
// outside free drive the result is 1 and the passenger's side is not asked for.
float VehicleCharacterSettings::Side() const {
    return !InFreeDrive() || PassengerLink::waitingSide() == VehicleSide::RIGHT ? 1 : -1;
}

// The ground is read where the figure will stand, on the side it boards from, and from a little above it: read on the
// far side, a cambered road or a kerb would leave the figure floating or sunk, and a ray that starts inside the road
// misses it.
Vec3 VehicleCharacterSettings::InitialPos() const {
    // For a passenger on the left, (4, 0, 0) becomes (-4, 0, 0).
    Vec3 start = initialPos * Vec3(Side(), 1, 1);
    const auto ground = physics::Raycast(Self().PointToWorld(start + kUp * kHighestStep), -kUp);
    // Height alone comes from the ray. If it hits nothing, the point stays level with the car's
    // origin.
    if (ground) start.y = Self().PointToLocal(ground->point).y;
    return start;
}

Vec3 VehicleCharacterSettings::DoorPos() const {
    // Only a ride follows the passenger's side; anywhere else the door is to the left of the start point.
    if (!InFreeDrive() || !CarLevel::current()) return InitialPos() - kRight * distanceToDoor;
    // Looked up on demand and then kept, because the camera may not exist yet when the car is
    // created.
    if (!transposer && MyCarCamera::instance && MyCarCamera::instance->topCamera) {
        transposer = MyCarCamera::instance->topCamera;
    }
    // Asking for the door also turns the top camera, even though the method is const. The two
    // headings are 180 degrees apart, so the view changes sides with the passenger.
    if (transposer && transposer->body) transposer->body->headingBias = Side() > 0 ? -45 : 135;
    // On the right this gives 4 - 3 = 1, on the left -4 + 3 = -1.
    return InitialPos() - kRight * Side() * distanceToDoor;
}

Vec3 VehicleCharacterSettings::Doorway() const {
    // A car 1.8 m wide puts the person 0.9 + 0.4 = 1.3 m from the centre line.
    return {Side() * (measures.size.x / 2 + 0.4f), 0, measures.doorRearZ};
}

Vec3 VehicleCharacterSettings::Seat() const {
    // The absolute value drops the side on which the driver's seat was measured, so Side alone
    // sets the sign: -0.4 becomes 0.4 on the right.
    return {Side() * std::abs(measures.driverSeat.x), measures.driverSeat.y, measures.driverSeat.z};
}

float VehicleCharacterSettings::VehicleAspect() const {
    // A box 4.5 m long and 1.5 m high gives 3. Measure must have found a body first, as the height
    // is a divisor.
    return vehicleBound.Size().z / vehicleBound.Size().y;
}

const _DynamicCarProperties& VehicleCharacterSettings::VehicleData() const {
    return OrDefault(myCar ? CarDynamicData::Find(myCar->carName) : nullptr);
}

const _DynamicCarProperties& VehicleCharacterSettings::VehicleDataLevelEnd() const {
    if (myCar) LogInfo("myCar.carName : " + myCar->carName);
    const auto& catalogue = CarDynamicData::carDynamicData;
    return OrDefault(myCar && catalogue ? catalogue->GetCarProperties(myCar->carName, true) : nullptr);
}

void VehicleCharacterSettings::InstantiateCharacterInGame() {
    const auto attach = [this](Object& root) {
        // As a child of the car the figure takes on its scale; at a car scale of 1.25 the factor
        // 0.8 cancels it. One axis is read, so the car has to be scaled evenly.
        root.SetLocalScale(Vec3(1 / Self().LocalScale().x));
        _characterManager = root.GetInChildren<InGameCharacterSettings>(true);
        _characterManager->car = this;
    };
    Character_InGame = Instantiate(CharacterManager::instance->InGameCharacter, "Instructor", &Self(), attach);
}

void VehicleCharacterSettings::StartCharacterEntryAnim(bool withCamera, float delay) {
    InGameCharacterSettings& instructor = *_characterManager;
    instructor.Self().SetActive(true);
    instructor.ToggleMesh(CharacterManager::instance->isCharacterVisibleatStart);
    instructor.SetStartEntryPositons();
    // With a delay of 0.5 the camera starts after 0.5 s, while the entry routine is given 1.
    if (withCamera) instructor.After(delay, &InGameCharacterSettings::StartCharacterCamera);
    instructor.Start(instructor.VehicleEnter(2 * delay));
}

void VehicleCharacterSettings::StartCharacterParkingEntryAnim() {
    InGameCharacterSettings& instructor = *_characterManager;
    // Unlike StartCharacterEntryAnim, this neither activates nor places the figure, so both must
    // be done by now.
    instructor.Root().SetParent(&Self());
    instructor.StartCharacterCamera();
    instructor.Start(instructor.VehicleEnter(0.2f));
}

void VehicleCharacterSettings::StartCharacterExitAnim() {
    LogInfo("Character Exit anim");
    InGameCharacterSettings& instructor = *_characterManager;
    instructor.Self().SetActive(true);
    instructor.SetParkingEndPositions();
    instructor.StartCharacterCamera();
    instructor.Start(instructor.VehicleExit());
}

void VehicleCharacterSettings::CheckAfterAnim() {
    Start(FinishExit());
}

Routine VehicleCharacterSettings::FinishExit() {
    LogInfo("CheckAfterAnimationEnd");
    co_await Seconds(1);
    _characterManager->isGettingOut = false;
    // There may be no parking target; that case takes the second branch, back to the car camera.
    const auto& target = CharacterManager::instance->currentSettingsFromParking;
    if (target && target->parkType == ParkingType::EXIT && VNLGameConstants::Level_win_lose) {
        _characterManager->CallGameOver();
    } else {
        _characterManager->StartCarCamera(1);
        _characterManager->ResetCharacter();
    }
}

void VehicleCharacterSettings::SwingDoor() {
    const Ref<MeshRenderer>& door = Side() > 0 ? myCar->rightDoor : myCar->leftDoor;
    // A door that is the body itself has no mesh of its own, and swinging it would turn the whole
    // car body.
    if (door == myCar->body) return;
    // A swing still under way is dropped first, or two routines would set the same door's angle.
    Stop(&VehicleCharacterSettings::OpenAndShut);
    Start(&VehicleCharacterSettings::OpenAndShut, Ref<Object>(door->Self()), -Side() * kDoorAngle);
}

Routine VehicleCharacterSettings::OpenAndShut(Ref<Object> door, float angle) {
    for (float age = 0; age < kDoorTime; age += clocks::DeltaTime()) {
        // The smaller of the time since the start and the time left drives both halves. At 0.15 s
        // and again at 1.4 s the ratio is 0.5 and the door stands at 29 degrees; from 0.3 s to
        // 1.25 s it is fully open.
        const float openness = SmoothStep(0, 1, std::min(age, kDoorTime - age) / kDoorSwingTime);
        door->SetLocalEuler(kUp * angle * openness);
        co_await NextFrame();
    }
    // The last frame of the loop can leave the door slightly ajar, so it is set to exactly shut
    // before the thud.
    door->SetLocalEuler(Vec3(0));
    AudioSource& thud = door->GetOrAdd<AudioSource>();
    vehicle::RouteToEffects(thud);
    thud.PlayOneShot(sounds::Clip("Door"));
}
