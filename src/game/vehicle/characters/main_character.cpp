/*
 * Takes a free-drive passenger from waiting, through getting in, to getting out. It places the
 * object and sets animator parameters, while the animator's own states do the walking and
 * climbing. Init comes first and readies the passenger for a ride; StartGetIn and StartGetOut then
 * choose the top camera and start a routine that sets off the animation after a short pause.
 */
#include "game/vehicle/characters/main_character.h"

#include "engine/animation/animator.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

void WatchFromAbove(bool isMirror) {
    if (MyCarCamera::instance) MyCarCamera::instance->ChangeCamera(CarViews::TOP, false, isMirror);
}

}  // namespace

// Looks again on later calls while there is no player car, then keeps the result until Init clears
// it. Callers have to cope with null.
VehicleCharacterSettings* MainCharacter::characterSettings() {
    if (!vehicleCharacterSettings) {
        if (const MyCarControl* car = vehicle::PlayerCar())
            vehicleCharacterSettings = car->Self().Get<VehicleCharacterSettings>();
    }
    return vehicleCharacterSettings.Get();
}

void MainCharacter::ChangeObjectNameAndAddAnimator() {
    Self().name = "MT1_Pass_" + CharacterToggleMesh->Self().name;
    if (Animator* animator = CharacterToggleMesh->Self().Get<Animator>()) CharacterAnimators.emplace_back(*animator);
}

void MainCharacter::Init(Vec3 initPos) {
    characterData.Name = CharacterToggleMesh->Self().name;
    isWaitingAtPark = true;
    InitalPos = initPos;
    Self().SetPose({initPos});
    // The way out walks the figure itself away from the door: without this the next passenger would stand where the
    // last one walked to rather than on the spot.
    CharacterToggleMesh->ReSetPosition();
    Show();
    ResetAnimators();
    // Forgetting the cached settings makes the next line look up the present player car, which may
    // not be the one of the last ride.
    vehicleCharacterSettings = nullptr;
    characterSettings();
}

void MainCharacter::ResetAnimators() {
    for (const Ref<Animator>& animator : CharacterAnimators) {
        animator->Rebind();
        // Undoes the 0.2 that GetIn sets.
        animator->SetFloat("Speed", 1);
    }
}

void MainCharacter::Update() {
    const VehicleCharacterSettings* car = characterSettings();
    if (!isWaitingAtPark || !car) return;
    // The door is worked out anew on each update, so a waiting passenger keeps facing it while the
    // car moves.
    for (const Ref<Animator>& animator : CharacterAnimators) boarding::Face(animator->Self(), car->DoorWorldPos());
}

void MainCharacter::StartGetIn(bool isMirror) {
    GetInRotation = Self().LocalEuler();
    WatchFromAbove(isMirror);
    Start(GetIn());
}

Routine MainCharacter::GetIn() {
    isWaitingAtPark = true;
    co_await Seconds(0.5f);
    if (const VehicleCharacterSettings* car = characterSettings()) Self().SetParent(&car->Self());
    for (const Ref<Animator>& animator : CharacterAnimators) {
        if (!animator->Self().IsActive()) continue;
        // "Enter" leads from the walk to the climb, so a value left true from an earlier ride
        // would cut the walk short.
        animator->SetBool("Enter", false);
        animator->SetTrigger("EnterCar");
        animator->SetFloat("Speed", 0.2f);
    }
    isWaitingAtPark = false;
}

void MainCharacter::GetInAnimationComplete() {
    clocks::SetTimeScale(1);
    // The car has been the parent since GetIn, so zero angles turn the passenger the way the car
    // points.
    Self().SetLocalEuler(Vec3(0));
}

Vec3 MainCharacter::ExitPositonFromParking() {
    const VehicleCharacterSettings* car = characterSettings();
    // The 0.1 is added on all three axes: a door at (1, 0, 0) gives (1.1, 0.1, 0.1).
    return car ? car->DoorPos() + 0.1f : Vec3(0.1f);
}

void MainCharacter::StartGetOut(float rotationAngle, bool isMirror) {
    // The walk moved the figure within the passenger object; that offset would otherwise be added
    // to the door position set next.
    CharacterToggleMesh->ReSetPosition();
    Self().SetLocalPosition(ExitPositonFromParking());
    CharacterToggleMesh->ReSetRotation(rotationAngle);
    WatchFromAbove(isMirror);
    Start(GetOut());
}

Routine MainCharacter::GetOut() {
    co_await Seconds(0.2f);
    for (const Ref<Animator>& animator : CharacterAnimators) {
        if (!animator->Self().IsActive()) continue;
        // The pause is inside the loop, so a first active figure starts 0.5 s after the routine
        // does and a second one at 0.8 s.
        co_await Seconds(0.3f);
        animator->SetBool("GetOut", true);
    }
}

void MainCharacter::GetOutAnimationComplete() {
    clocks::SetTimeScale(1);
}
