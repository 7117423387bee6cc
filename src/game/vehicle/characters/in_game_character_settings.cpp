#include "game/vehicle/characters/in_game_character_settings.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "game/navigation/compass.h"
#include "game/vehicle/characters/boarding.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

void ReleasePedals() {
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) return;
    // Out of reverse first: in the manual reverse gear the back pedal is the brake, and releasing it there would
    // press the brake and light the tail lamps instead of letting go.
    car->reverseGearActive = false;
    car->CarAccelBack(0);
    car->CarAccelForward(0);
}

}  // namespace

void InGameCharacterSettings::OnCreate() {
    LogInfo("Initialising character");
    for (Animator* animator : Self().GetAllInChildren<Animator>()) Characters.push_back(animator);
    for (size_t i = 2; isRandomNoCharacters && i < Characters.size(); ++i) {
        if (Rng().Range(0, 2) != 0) continue;
        Characters[i]->Self().SetActive(false);
        Characters.erase(Characters.begin() + i);
    }
}

void InGameCharacterSettings::OnStart() {
    Start(WakeAnimators());
}

Routine InGameCharacterSettings::WakeAnimators() {
    EnableAnimators(false);
    co_await Seconds(0.5f);
    EnableAnimators(true);
    // An instructor who has meanwhile gone to wait at a target stands in the world: the car's start point would put
    // them somewhere near the world's origin.
    if (Root().Parent()) SetStartEntryPositons();
}

void InGameCharacterSettings::Update() {
    if (!isWaitingAtPark || !car) return;
    for (const Ref<Animator>& figure : Characters) boarding::Face(figure->Self(), car->DoorWorldPos());
}

void InGameCharacterSettings::EnableAnimators(bool on) {
    for (const Ref<Animator>& figure : Characters) figure->SetEnabled(on);
}

// Rebinding clears the figures' parameters ("Enter" and "GetOut" with them) and their state, but leaves the objects
// where the clips walked them: the way to the door and the way out move each figure's own object, so it is put back
// beside the root here. A figure thinned out at the start is no longer in the list.
void InGameCharacterSettings::ResetAnimators() {
    for (const Ref<Animator>& figure : Characters) {
        if (figure->Self().IsActive()) figure->Rebind();
        figure->Self().SetLocalPosition(Vec3(0));
    }
}

void InGameCharacterSettings::SetOnActive(const std::string& parameter) {
    for (const Ref<Animator>& figure : Characters) {
        if (figure->Self().IsActive()) figure->SetBool(parameter, true);
    }
}

void InGameCharacterSettings::ToggleMesh(bool show) {
    for (const Ref<Animator>& figure : Characters) figure->Self().Require<CharacterToggleMesh>().Toggle(show);
    if (CarLevel::Level* level = CarLevel::current())
        level->SetTimeToStartGame(static_cast<int>(clocks::TimeSinceSceneLoad()));
}

void InGameCharacterSettings::SetStartEntryPositons() {
    const Vec3 start = car->InitialPos();
    Root().SetLocalPosition(start);
    LogInfo(Format("Start Pos {0} {1} {2}", start.x, start.y, start.z));
}

void InGameCharacterSettings::SetEntryPositionFromParking(Vec3 position) {
    isWaitingAtPark = true;
    seated = false;
    _entryPositionFromParking = position;
    Root().SetParent(nullptr);
    Root().SetPose({position});
    Self().SetActive(true);
    ToggleMesh(true);
    ResetAnimators();
}

Vec3 InGameCharacterSettings::ExitPositonFromParking() const {
    return car->DoorPos();
}

Vec3 InGameCharacterSettings::GetCharacterPosition() const {
    return Characters.at(0)->Self().Position();
}

void InGameCharacterSettings::SetParkingEndPositions() {
    Root().SetLocalPosition(ExitPositonFromParking());
    Self().SetLocalPosition(Vec3(0));
    float behind = 0;
    for (const Ref<Animator>& figure : Characters) {
        figure->Self().SetLocalPosition(kForward * std::exchange(behind, behind + 0.5f));
    }
}

void InGameCharacterSettings::ResetCharacter() {
    LogInfo("Character reset");
    isGettingIn = isGettingOut = seated = false;
    Start(WakeAnimators());
    Self().SetLocalPosition(Vec3(0)).SetLocalEuler({0, -90, 0});
    ToggleMesh(false);
    ResetAnimators();
}

Routine InGameCharacterSettings::VehicleEnter(float delay) {
    isWaitingAtPark = true;
    co_await Seconds(delay);
    isGettingIn = true;
    SetOnActive("Enter");
    isWaitingAtPark = false;
}

Routine InGameCharacterSettings::VehicleExit() {
    isGettingOut = true;
    seated = false;
    co_await Seconds(0.2f);
    SetOnActive("GetOut");
}

void InGameCharacterSettings::GettingOut() {
    isGettingOut = true;
}

void InGameCharacterSettings::GettingIn() {
    LogInfo("Character getting in");
    isGettingIn = false;
    isWaitingAtPark = false;
    seated = true;
    Root().SetLocalEuler(Vec3(0));
    StartCarCamera(0.5f);
}

void InGameCharacterSettings::StartCharacterCamera() {
    holdsControls = true;
    ReleasePedals();
    if (CarHud::Hud* hud = CarHud::current()) hud->HideOnScreenUI();
    if (Compass::Instance) Compass::Instance->ToggleCompass(false);
}

void InGameCharacterSettings::StartCarCamera(float delay) {
    LogInfo("StartCarCam");
    After(delay, &InGameCharacterSettings::ShowArrow);
}

// A player who was never stopped may be driving by now, or be in a police stop that has hidden the controls.
void InGameCharacterSettings::ShowArrow() {
    if (!holdsControls) return;
    ReleasePedals();
    After(2, &InGameCharacterSettings::ShowHUD);
}

void InGameCharacterSettings::ShowHUD() {
    LogInfo("Showing HUD");
    holdsControls = false;
    if (CarHud::Hud* hud = CarHud::current()) hud->ShowOnScreenUI();
    if (Compass::Instance) Compass::Instance->ToggleCompass(true);
}

void InGameCharacterSettings::CallGameOver() {
    scenes::Load("InterimScreen");
}
