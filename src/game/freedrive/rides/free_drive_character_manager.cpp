/*
 * Keeps a ride's passengers in two pools and moves them through getting in and out.
 * PopFromFreePool brings one into the active pool, and AcceptCustomer keeps only CurrentCharacter
 * there and starts the get-in. PassengerLink reports the end of each animation, upon which the
 * character is settled and the owner's callback runs. The pick-up behaviour must be set before
 * AcceptCustomer and the drop behaviour before DropCustomer, since both are read there.
 */
#include "game/freedrive/rides/free_drive_character_manager.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/vehicle/characters/main_character.h"
#include "game/vehicle/characters/vehicle_character_settings.h"

namespace {

VehicleSide Other(VehicleSide side) {
    return side == VehicleSide::LEFT ? VehicleSide::RIGHT : VehicleSide::LEFT;
}

}  // namespace

// Cuts the folders and then the prefix: "a/b/MT1_Pass_X" gives "X". Pools and templates are
// matched by this short name, so of two paths that share one, PopFromFreePool copies the first.
std::string FreeDriveCharacterManager::NameOf(const std::string& templatePath) {
    const size_t slash = templatePath.rfind('/');
    std::string name = slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
    constexpr std::string_view kPrefix = "MT1_Pass_";
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}

void FreeDriveCharacterManager::OnEnable() {
    PassengerLink::gotIn.Add(*this, &FreeDriveCharacterManager::GetInAnimationComplete);
    PassengerLink::gotOut.Add(*this, &FreeDriveCharacterManager::GetOutAnimationComplete);
}

void FreeDriveCharacterManager::OnDisable() {
    PassengerLink::gotIn.Remove(*this);
    PassengerLink::gotOut.Remove(*this);
}

void FreeDriveCharacterManager::SideFrom(const ParkedBehaviour& behaviour) {
    // A car that points against the spot has its other side there: LEFT with Opposite gives RIGHT.
    // Pick-up and drop both write this field, so the later call counts.
    StartVehicleSide =
        behaviour.ParkedDirection == ParkedDirection::Stright ? behaviour.CharcterSide : Other(behaviour.CharcterSide);
}

void FreeDriveCharacterManager::PickUpBehaviour(ParkedBehaviour behaviour) {
    pickUpBehaviour = behaviour;
    SideFrom(behaviour);
}

void FreeDriveCharacterManager::DropBehaviour(ParkedBehaviour behaviour) {
    dropBehaviour = behaviour;
    SideFrom(behaviour);
}

bool FreeDriveCharacterManager::HasTemplate(const std::string& name) const {
    return std::ranges::any_of(AllCharctersList, [&](const std::string& path) { return NameOf(path) == name; });
}

void FreeDriveCharacterManager::SeatInOpenCar(MainCharacter& character) {
    // Settling the passenger turns it about where it stood waiting; in sight in a car without a roof, it is put back
    // in its seat, facing the way the car does, and rides there.
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!car || !car->isOpenTop || !character.CharacterToggleMesh) return;
    Object& figure = character.CharacterToggleMesh->Self();
    figure.SetPosition(car->Self().PointToWorld(car->Seat()));
    figure.SetRotation(car->Self().Rotation());
}

void FreeDriveCharacterManager::Hide(MainCharacter& character) {
    // Leaves the pools alone; moving the entry between them is the caller's part.
    character.Hide();
    character.ResetParent(DeActiveCharcterHeader.Get());
}

MainCharacter* FreeDriveCharacterManager::PopFromFreePool(const std::string& name) {
    const auto free = std::ranges::find_if(FreeCharcterPool, [&](const Ref<MainCharacter>& character) {
        return character && character->characterData.Name == name;
    });
    // A pooled passenger is reused before a new copy is made. The reference is to the character,
    // not to its pool entry, so it outlives the erase.
    if (free != FreeCharcterPool.end()) {
        MainCharacter& character = **free;
        ActiveCharcterPool.emplace_back(character);
        FreeCharcterPool.erase(free);
        character.Show();
        return &character;
    }
    const auto path = std::ranges::find_if(AllCharctersList, [&](const std::string& p) { return NameOf(p) == name; });
    if (path == AllCharctersList.end()) {
        LogError("PASSENGER: Programmer Pls Check! No Charcters attached to the all charcter list");
        return nullptr;
    }
    Object* copy = Instantiate(*path, &Self());
    MainCharacter* character = copy ? copy->Get<MainCharacter>() : nullptr;
    if (!character) return nullptr;
    // The pool search above compares this name, so without it the copy could not be found for
    // reuse.
    character->characterData.Name = name;
    copy->SetParent(ActiveCharcterHeader.Get());
    ActiveCharcterPool.emplace_back(*character);
    return character;
}

void FreeDriveCharacterManager::FreeCharcter(MainCharacter& character) {
    const auto active = std::ranges::find(ActiveCharcterPool, &character);
    // A character that is not active is ignored, so freeing it twice does not list it twice.
    if (active == ActiveCharcterPool.end()) return;
    Hide(character);
    ActiveCharcterPool.erase(active);
    FreeCharcterPool.emplace_back(character);
}

void FreeDriveCharacterManager::AcceptCustomer() {
    // With A, B and C active and B current, A and C join the free pool and B alone stays active.
    // Everyone in the free pool is then hidden, except the current passenger.
    for (const Ref<MainCharacter>& character : ActiveCharcterPool) {
        if (character && character != CurrentCharacter) FreeCharcterPool.push_back(character);
    }
    ActiveCharcterPool.clear();
    if (CurrentCharacter) ActiveCharcterPool.push_back(CurrentCharacter);
    for (const Ref<MainCharacter>& character : FreeCharcterPool) {
        if (character && character != CurrentCharacter) Hide(*character);
    }
    if (CurrentCharacter) CurrentCharacter->StartGetIn(pickUpBehaviour.ParkedDirection == ParkedDirection::Opposite);
}

void FreeDriveCharacterManager::DropCustomer() {
    if (!CurrentCharacter) return;
    const bool sameDirection = pickUpBehaviour.ParkedDirection == dropBehaviour.ParkedDirection;
    const bool sameSide = pickUpBehaviour.CharcterSide == dropBehaviour.CharcterSide;
    // The result is 180 exactly when the passenger leaves by the other side of the car. Picked up
    // LEFT and Stright, a drop at RIGHT and Stright turns 180; a drop at RIGHT and Opposite is the
    // car's left side again and gives 0.
    const float angle = sameDirection == sameSide ? 0.f : 180.f;
    CurrentCharacter->StartGetOut(angle, dropBehaviour.ParkedDirection == ParkedDirection::Opposite);
}

void FreeDriveCharacterManager::ReSet() {
    // Cleared first, so animation reports that come later find no passenger and do nothing.
    CurrentCharacter = nullptr;
    for (const Ref<MainCharacter>& character : ActiveCharcterPool) {
        if (character) FreeCharcterPool.push_back(character);
    }
    ActiveCharcterPool.clear();
    for (const Ref<MainCharacter>& character : FreeCharcterPool) {
        if (character) Hide(*character);
    }
}

void FreeDriveCharacterManager::Refresh() {
    if (!CurrentCharacter) return;
    CurrentCharacter->ResetParent(ActiveCharcterHeader.Get());
    CurrentCharacter->Refresh();
}

void FreeDriveCharacterManager::UpdatePickedCharacterslist(const std::string& name) {
    if (!IsCharacterPickedinRide(name)) pickedCharactersList.push_back(name);
    // The name that exceeds the limit is dropped with the rest: were kMostPicked 3, a fourth
    // different name would leave the list empty and all could be picked again.
    if (pickedCharactersList.size() > kMostPicked) pickedCharactersList.clear();
}

bool FreeDriveCharacterManager::IsCharacterPickedinRide(const std::string& name) const {
    return std::ranges::count(pickedCharactersList, name) > 0;
}

void FreeDriveCharacterManager::GetInAnimationComplete() {
    if (!CurrentCharacter) return;
    CurrentCharacter->GetInAnimationComplete();
    // Has to follow the character's own settling, which would otherwise turn it out of the seat;
    // the callback comes last and finds it seated.
    SeatInOpenCar(*CurrentCharacter);
    if (OnGetInAnimationComplete) OnGetInAnimationComplete();
}

void FreeDriveCharacterManager::GetOutAnimationComplete() {
    if (!CurrentCharacter) return;
    CurrentCharacter->GetOutAnimationComplete();
    // A repeated report starts the wait afresh instead of ending the ride twice; this stops the
    // component's other routines too.
    StopAllRoutines();
    Start(AfterGetOut());
}

Routine FreeDriveCharacterManager::AfterGetOut() {
    co_await Seconds(kGetOutWait);
    if (OnGetOutAnimationComplete) OnGetOutAnimationComplete();
    // Tested after the callback, which may have cleared the passenger through ReSet; the pools are
    // then already in order.
    if (!CurrentCharacter) co_return;
    CurrentCharacter->ResetParent(ActiveCharcterHeader.Get());
    const auto active = std::ranges::find(ActiveCharcterPool, CurrentCharacter);
    if (active != ActiveCharcterPool.end()) {
        // Copied to the free pool before the erase makes the iterator invalid. Nothing here hides
        // the passenger; the next AcceptCustomer for another one, or ReSet, does.
        FreeCharcterPool.push_back(*active);
        ActiveCharcterPool.erase(active);
    }
}

Routine FreeDriveCharacterManager::ExecuteAfterTime(float time, std::function<void()> onCallBack) {
    co_await Seconds(time);
    if (onCallBack) onCallBack();
}
