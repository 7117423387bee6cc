#include "game/vehicle/characters/main_character.h"

#include "engine/animation/animator.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/characters/vehicle_character_settings.h"

namespace {

void WatchFromAbove(bool isMirror) {
    if (MyCarCamera::instance) MyCarCamera::instance->ChangeCamera(CarViews::TOP, false, isMirror);
}

}  // namespace

void MainCharacter::Init(Vec3 initPos) {
    characterData.Name = CharacterToggleMesh->Self().name;
    isWaitingAtPark = true;
    InitalPos = initPos;
    Self().SetPose({initPos});
    CharacterToggleMesh->ReSetPosition();
    Show();
    ResetAnimators();
}

void MainCharacter::ResetAnimators() {
    for (const Ref<Animator>& animator : CharacterAnimators) {
        animator->Rebind();
        animator->SetFloat("Speed", 1);
    }
}

void MainCharacter::Update() {
    if (!isWaitingAtPark) return;
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!car) return;
    for (const Ref<Animator>& animator : CharacterAnimators) boarding::Face(animator->Self(), car->DoorWorldPos());
}

void MainCharacter::StartGetIn(bool isMirror) {
    WatchFromAbove(isMirror);
    Start(GetIn());
}

Routine MainCharacter::GetIn() {
    isWaitingAtPark = true;
    co_await Seconds(0.5f);
    if (const auto* car = VehicleCharacterSettings::OfPlayer()) Self().SetParent(&car->Self());
    for (const Ref<Animator>& animator : CharacterAnimators) {
        if (!animator->Self().IsActive()) continue;
        animator->SetBool("Enter", false);
        animator->SetTrigger("EnterCar");
        animator->SetFloat("Speed", 0.2f);
    }
    isWaitingAtPark = false;
}

void MainCharacter::GetInAnimationComplete() {
    clocks::SetTimeScale(1);
    Self().SetLocalEuler(Vec3(0));
}

Vec3 MainCharacter::ExitPositonFromParking() const {
    return Ref(VehicleCharacterSettings::OfPlayer())->DoorPos() + 0.1f;
}

void MainCharacter::StartGetOut(float rotationAngle, bool isMirror) {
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
        co_await Seconds(0.3f);
        animator->SetBool("GetOut", true);
    }
}

void MainCharacter::GetOutAnimationComplete() {
    clocks::SetTimeScale(1);
}
