/*
 * Runs a roadside spot through a ride. Coming into view picks a passenger and a destination;
 * staying out of view for a while gives the passenger back to the pool. Update shows or hides the
 * marker by the car's distance and heading, but leaves it alone during a ride, when ShowEndView
 * and HideView decide. CarParked turns a park into a pick-up, or into a drop if a mission is
 * active, and hands it on through the enter and exit triggers. The last passenger's name is shared
 * by all spots, and the list of those already carried lives in the character manager.
 */
#include "game/freedrive/rides/passenger_spot.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/lib/helpers.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/ride_route.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/vehicle/characters/character_point.h"
#include "game/vehicle/characters/main_character.h"
#include "game/vehicle/my_car_control.h"

namespace {

// Brown marks a pick-up and green a drop; the channels are given out of 255 and scaled to the
// range 0 to 1.
constexpr Color kStartTint{111 / 255.f, 74 / 255.f, 0, 1};
constexpr Color kEndTint{31 / 255.f, 111 / 255.f, 0, 1};

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

FreeDriveCharacterManager* Passengers() {
    return FreeDriveCharacterManager::Instance.Get();
}

}  // namespace

void PassengerSpot::OnStart() {
    IsDistroyed = false;
    // A detector set in the layout is kept; otherwise one is added to the marker object, whose
    // visibility is what counts.
    if (!ObjectVisible && Renderer) ObjectVisible = Renderer->GetOrAdd<::ObjectVisible>();
    if (ObjectVisible) {
        ObjectVisible->OnObjectVisible = {*this, &PassengerSpot::OnBecameSeen};
        ObjectVisible->OnObjectInVisible = {*this, &PassengerSpot::OnBecameUnseen};
    }
    // A random start in the rotation keeps spots with the same list from all offering its first
    // name first.
    if (!CharcterNameList.empty()) lastCharacterIndex = Rng().Range(0, static_cast<int>(CharcterNameList.size()));
}

void PassengerSpot::OnDestroy() {
    // Set before the routines stop, so a late out-of-view event can't start ReleaseLater on a spot
    // that is going away.
    IsDistroyed = true;
    StopAllRoutines();
}

void PassengerSpot::SetParkerActions(std::function<void()> enter, std::function<void()> exit) {
    ParkerPoint().OnParkerPointTriggerEnter = std::move(enter);
    ParkerPoint().OnParkerPointTriggerExit = std::move(exit);
}

// Views.

void PassengerSpot::ShowViewAs(Color tint, bool start) {
    if (RenderView) RenderView->Overrides().SetColor("_TintColor", tint);
    if (HailingStartPoint) HailingStartPoint->SetActive(start);
    if (HailingEndPoint) HailingEndPoint->SetActive(!start);
    // The detector is reset with each change of role, so its state from the pick-up view doesn't
    // carry over to the drop view, or back.
    ParkerPoint().ReSet();
    if (Renderer) Renderer->SetActive(true);
}

void PassengerSpot::ShowStartView() {
    ShowViewAs(kStartTint, true);
}

void PassengerSpot::ShowEndView() {
    ShowViewAs(kEndTint, false);
}

void PassengerSpot::HideView() {
    if (Renderer) Renderer->SetActive(false);
}

void PassengerSpot::ShowView() {
    // During a ride the markers belong to ShowEndView and HideView; without this return, Update
    // would bring pick-up spots back as the car passes.
    if (MissionManager::IsMissionActive()) return;
    if (Renderer) Renderer->SetActive(true);
    // The spot is on the minimap while it is shown to the car.
    if (MinimapUIHandler::instance && !passenger_point) {
        passenger_point = AddMapIcon(Self(), MapIconKind::Passenger);
    }
}

void PassengerSpot::HideViewDistance() {
    if (!MissionManager::IsMissionActive() && Renderer) Renderer->SetActive(false);
    // Unlike the marker, the icon is removed during a ride too. Clearing the reference lets
    // ShowView add a new one later.
    if (MinimapUIHandler::instance && passenger_point) {
        Destroy(*passenger_point);
        passenger_point = nullptr;
    }
}

// Only forgets the passenger and the destination. Whoever wants the passenger back in the pool
// must call FreeCharcter first, as ReleaseLater does.
void PassengerSpot::Detach() {
    AttachedCharacter = nullptr;
    AttachedDropPoint = nullptr;
}

void PassengerSpot::ReSet() {
    Detach();
    ShowStartView();
}

float PassengerSpot::DistanceFromCar() const {
    const MyCarControl* car = Car();
    // No real distance is negative, so -1 stands for "no car" and Update stops on it.
    return car ? glm::distance(Self().Position(), car->Self().Position()) : -1;
}

float PassengerSpot::directionFromCar() const {
    const MyCarControl* car = Car();
    return car ? glm::dot(-Self().Right(), car->Self().Forward()) : -1;
}

void PassengerSpot::Update() {
    const float distance = DistanceFromCar();
    if (distance < 0) return;
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    const float reach = points ? points->parkingSpotVisibilityDistance : 50;
    const float facing = points ? points->parkingSpotVisibilityDirectionFactor : 0.2f;
    const bool lastDropHeld = points && points->LastDropPoint;
    // With the fallback values, a spot 40 away whose heading is 60 degrees off the car's gives 0.5
    // and shows; at a right angle it gives 0 and stays hidden. While a last drop point is held, no
    // spot shows.
    if (distance < reach && directionFromCar() > facing && !lastDropHeld) {
        ShowView();
    } else {
        HideViewDistance();
    }
}

// The passenger and the destination.

void PassengerSpot::OnBecameSeen() {
    // Cancels a pending release, so a passenger who is out of view only briefly is still there.
    Stop(&PassengerSpot::ReleaseLater);
    if (MissionManager::IsMissionActive()) {
        // No one waits here during a ride: the references are dropped, and the collider at the
        // point is switched off.
        Detach();
        if (CharacterPoint) CharacterPoint->ToggleCharacterCollider(false);
    } else {
        if (CharacterPoint) CharacterPoint->ToggleCharacterCollider(true);
        // A passenger already waiting keeps their destination; both are picked anew only when
        // nobody is attached.
        if (!AttachedCharacter) {
            AttachedDropPoint = GetDropPoint();
            AttachedCharacter = GetAttachedCharcter();
        }
        if (AttachedCharacter) AttachedCharacter->Show();
    }
    if (spotName) spotName->SetActive(false);
}

void PassengerSpot::OnBecameUnseen() {
    if (!IsDistroyed) Start(&PassengerSpot::ReleaseLater);
    if (spotName) spotName->SetActive(false);
}

Routine PassengerSpot::ReleaseLater() {
    co_await Seconds(kReleaseAfter);
    // A ride may have begun during the wait, and the attached passenger may be the one in the car,
    // who must not go back to the pool.
    if (MissionManager::IsMissionActive()) co_return;
    if (AttachedCharacter && Passengers()) Passengers()->FreeCharcter(*AttachedCharacter);
    Detach();
}

PassengerSpot* PassengerSpot::GetDropPoint() {
    if (DropPointList.empty()) {
        LogError("PASSENGER: Programmer Pls Check! No Drop Points Added");
        return nullptr;
    }
    // Needed for more than speed: with one entry the loop below could never find an index other
    // than the last and would not end.
    if (DropPointList.size() == 1) return DropPointList.front().Get();
    // Draws again until the index differs from the last one, so of three drops after index 1 comes
    // 0 or 2. As the last index starts at 0, the first draw never gives entry 0.
    int index = lastDropPointIndex;
    while (index == lastDropPointIndex) index = Rng().Range(0, static_cast<int>(DropPointList.size()));
    lastDropPointIndex = index;
    return DropPointList.at(static_cast<size_t>(index)).Get();
}

// Walks the name list from where it last stopped and returns the index of the first name that is
// not the last passenger, has a template and has not been carried yet; -1 if the tries run out.
int PassengerSpot::RotationIndex() {
    LogInfo("new character picked ");
    // A lone name skips all the checks below, so the same passenger may come back here ride after
    // ride.
    if (CharcterNameList.size() == 1) return 0;
    const FreeDriveCharacterManager* passengers = Passengers();
    const int count = static_cast<int>(CharcterNameList.size());
    for (int attempt = 0; attempt < kLongestRotation; ++attempt) {
        const int i = lastCharacterIndex;
        // Moved on before the name is checked, so a rejected name is not tried again until the
        // list comes round.
        lastCharacterIndex = i + 1;
        // At the end of the list the carried names are forgotten for all spots, and the next try
        // starts at 0. With three names and i = 2, the list is cleared, the index becomes 0, and
        // name 2 is then checked against the emptied list.
        if (i + 1 >= count) {
            if (FreeDriveCharacterManager* all = Passengers()) all->pickedCharactersList.clear();
            lastCharacterIndex = 0;
        }
        const std::string& name = CharcterNameList.at(static_cast<size_t>(i));
        if (name == lastCharacterName) {
            LogError("Last Passenger : new passenger are same : " + name);
        } else if (!passengers || !passengers->HasTemplate(name)) {
            LogInfo("Last Passenger : last condition : " + name);
        } else if (passengers->IsCharacterPickedinRide(name)) {
            LogInfo("Last Passenger : exist in list : " + name);
        } else {
            // The static name makes other spots skip this passenger next time, even if the ride is
            // declined.
            lastCharacterName = currentCharacterName = name;
            LogInfo("new Last Passenger : " + name);
            return i;
        }
    }
    // No name can qualify (each lacks a figure, or only the last passenger's is left): nobody waits here.
    return -1;
}

MainCharacter* PassengerSpot::GetAttachedCharcter() {
    if (CharcterNameList.empty()) {
        LogError("PASSENGER: Programmer Pls Check! No Charcters  Added");
        return nullptr;
    }
    LogError("Last Passenger :" + lastCharacterName);
    const int index = RotationIndex();
    if (index < 0) return nullptr;
    const std::string& name = CharcterNameList.at(static_cast<size_t>(index));
    if (name.empty()) {
        LogError("PASSENGER: Programmer Pls Check! Charcter name is null");
        return nullptr;
    }
    if (!CharacterPoint) {
        LogError("PASSENGER: Programmer Pls Check! No Charcters Point Added to this parking spot");
        return nullptr;
    }
    CharacterPoint->ParkType = ParkingType::ENTER;
    // Null here, from the pool or for want of a manager, leaves the spot without a passenger, and
    // a car that parks gets its controls back.
    MainCharacter* character = Passengers() ? Passengers()->PopFromFreePool(name) : nullptr;
    if (character) character->Init(CharacterPoint->EntryPoint());
    return character;
}

// The park.

void PassengerSpot::GiveBackCar() {
    LogInfo("PASSENGER: nobody waits at " + ParkingPoint.pointName);
    if (MyCarControl* car = Car()) car->StartVehicle();
    if (const auto hud = UIManager::ui()) hud->ShowOnScreenUI();
}

void PassengerSpot::CarParked() {
    const MyCarControl* car = Car();
    if (!car) return;
    const float d = glm::dot(-Self().Right(), car->Self().Forward());
    if (d == 0) return;
    // The sign of the dot product decides: 0.9 is a car parked along the spot's heading, -0.9 one
    // facing the other way.
    const ParkedDirection direction = d > 0 ? ParkedDirection::Stright : ParkedDirection::Opposite;
    const VehicleSide side = CharacterPoint ? CharacterPoint->EntryExitSide : VehicleSide::LEFT;
    const ParkedBehaviour behaviour{side, direction};
    const char* directionWord = direction == ParkedDirection::Stright ? "Stright" : "Opposite";

    if (MissionManager::IsMissionActive()) {
        HideView();
        // Set before the exit trigger fires, so its handlers find the door side already worked
        // out.
        if (Passengers()) Passengers()->DropBehaviour(behaviour);
        if (ParkingSpotExitTrigger) ParkingSpotExitTrigger({ParkingPoint});
        LogError(Format("PASSENGER: {0} => {1} => End Mission", directionWord, ParkingPoint.pointName));
        return;
    }
    // A pick-up needs both; a passenger without a destination counts as nobody waiting.
    if (!AttachedCharacter || !AttachedDropPoint) return GiveBackCar();
    ParkingSpotEnterData data;
    data.ParkedPoint = ParkingPoint;
    data.TargetPoint = AttachedDropPoint->ParkingPoint;
    data.AttachedCharcter = AttachedCharacter->characterData;
    if (FreeDriveCharacterManager* passengers = Passengers()) {
        // The passenger and the car's stance go to the manager before the enter trigger, so
        // whatever answers it can rely on both.
        passengers->CurrentCharacter = AttachedCharacter;
        passengers->PickUpBehaviour(behaviour);
    }
    if (ParkingSpotEnterTrigger) ParkingSpotEnterTrigger(data);
    if (direction == ParkedDirection::Opposite)
        LogInfo(Format("PASSENGER: {0} => {1} => Start Mission", directionWord, ParkingPoint.pointName));
}

// Layout checks.

std::vector<PassengerSpot*> PassengerSpot::GetAllDropPointFromScene() {
    std::vector<PassengerSpot*> drops;
    for (PassengerSpot* spot : FindComponents<PassengerSpot>()) {
        if (spot->ParkingPoint.pointType != PointType::EntryOnly) drops.push_back(spot);
    }
    return drops;
}

// The roads and the planner exist only while the game runs, so the check has no case for a city that is not playing.
// The planner answers each drop at once rather than later, so the report is written whole at the end: a running
// line per answer would be overwritten by the final report before anyone could read it.
void PassengerSpot::ValidateDropPoints() {
    dropPointValidationInfo = "Validating...";
    dropPointsNotReachable = false;
    RideRoute* route = RideRoute::instance.Get();
    if (!route) return;
    std::string unreachable, distances;
    for (const Ref<PassengerSpot>& drop : DropPointList) {
        if (!drop) continue;
        const Object& to = drop->Self();
        // Both ends pass their heading along with their position, so a drop is judged by the way
        // it faces as well as by where it is.
        const std::optional<float> metres = route->Plan(Self().Position(), -Self().Right(), to.Position(), -to.Right());
        const std::string& name = drop->ParkingPoint.pointName;
        // No value means no route was found; the name goes on the unreachable list, and the check
        // carries on with the other drops.
        if (!metres) {
            dropPointsNotReachable = true;
            unreachable += "\n" + name;
            continue;
        }
        distances += Format("\nDistance:({0},{1:F2})", name, *metres);
    }
    // The distances of reachable drops follow in either case, so a failed report still lists those
    // that work, such as "Distance:(name,412.50)".
    dropPointValidationInfo =
        (dropPointsNotReachable ? "Not reachable drop points: " + unreachable : std::string("All Good!!")) + distances;
    dropPointsInfo = dropPointsNotReachable ? NoteKind::Error : NoteKind::Info;
}
