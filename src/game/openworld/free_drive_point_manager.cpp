/*
 * Links the city's parking spots to free drive and remembers which spots the current ride uses.
 * OnStart hooks the spots' reports; an enter report stores the pick-up and drop spots by point
 * name and then goes on to the outside handler. AcceptPoint leaves just the destination showing,
 * RejectPoint forgets the ride, and ReSet ends it but keeps LastDropPoint, which Update brings
 * back once the car has driven off.
 */
#include "game/openworld/free_drive_point_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/object.h"

void FreeDrivePointManager::OnStart() {
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        spot->ParkingSpotEnterTrigger = [this](const ParkingSpotEnterData& data) { ParkingSpotEnterTrigger(data); };
        spot->ParkingSpotExitTrigger = [this](const ParkingSpotData& data) { ParkingSpotExitTrigger(data); };
    }
}

void FreeDrivePointManager::Update() {
    if (!LastDropPoint || MissionManager::IsMissionActive()) return;
    // A distance of exactly 20 still holds the spot, 20.1 releases it. Without a car the distance
    // is -1, so the spot goes on waiting.
    if (LastDropPoint->DistanceFromCar() <= kLastDropRelease) return;
    LastDropPoint->Refresh();
    LastDropPoint = nullptr;
}

void FreeDrivePointManager::Init(std::function<void()> enter, std::function<void()> exit) {
    PickUpPoint = DropPoint = nullptr;
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        spot->Init();
        spot->SetParkerActions(enter, exit);
    }
}

void FreeDrivePointManager::ParkingSpotEnterTrigger(const ParkingSpotEnterData& data) {
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        if (spot->ParkingPoint.pointName == data.ParkedPoint.pointName) PickUpPoint = spot;
        if (spot->ParkingPoint.pointName == data.TargetPoint.pointName) DropPoint = LastDropPoint = spot;
    }
    // Called after the points are stored, so that a handler asking for the current character's
    // name gets the new ride's passenger.
    if (OnParkingSpotEnterTrigger) OnParkingSpotEnterTrigger(data);
}

void FreeDrivePointManager::ParkingSpotExitTrigger(const ParkingSpotData& data) {
    if (OnParkingSpotExitTrigger) OnParkingSpotExitTrigger(data);
}

void FreeDrivePointManager::AcceptPoint() {
    // Hiding comes first: the destination is among these spots and would otherwise vanish again.
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) spot->HideView();
    ShowDropPoint();
}

void FreeDrivePointManager::ShowDropPoint() {
    if (DropPoint) DropPoint->ShowEndView();
}

void FreeDrivePointManager::RejectPoint() {
    // LastDropPoint goes too, or Update would later refresh the destination of a declined ride.
    PickUpPoint = DropPoint = LastDropPoint = nullptr;
}

void FreeDrivePointManager::ReSet() {
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        // The drop spot is just hidden, since ReSet would show its start view at once, with the
        // car possibly still there. Update does that later through LastDropPoint, which is
        // therefore not cleared here.
        if (spot == DropPoint) {
            spot->HideView();
        } else {
            spot->ReSet();
        }
    }
    PickUpPoint = DropPoint = nullptr;
}

void FreeDrivePointManager::HidePickupPoints() {
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) spot->Self().SetActive(false);
}

void FreeDrivePointManager::ShowPickupPoints() {
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) spot->Self().SetActive(true);
}

ParkingSpot* FreeDrivePointManager::GetClosestPickupPoint(Vec3 position) const {
    ParkingSpot* closest = ParkingSpotList.at(0).Get();
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        const float distance = glm::distance(spot->Self().Position(), position);
        if (distance < best) {
            best = distance;
            closest = spot.Get();
        }
    }
    return closest;
}

ParkingSpot* FreeDrivePointManager::GetNextPickupPoint(ParkingSpot& spot) const {
    if (ParkingSpotList.empty()) return &spot;
    const auto found = std::ranges::find(ParkingSpotList, &spot);
    // The end test must come first, as stepping past end() is undefined. In a list A, B, C, the
    // spot after B is C and the one after C is A.
    if (found == ParkingSpotList.end() || found + 1 == ParkingSpotList.end()) return ParkingSpotList.front().Get();
    return (found + 1)->Get();
}

// True means that duplicates were found. On false the info text is left as it was, so read it only
// after a true result.
bool FreeDrivePointManager::ValidateParkingSpots() {
    if (ParkingSpotList.empty()) return false;
    // The names in the order in which each first appears in the list.
    std::vector<std::pair<std::string, int>> counts;
    for (const Ref<ParkingSpot>& spot : ParkingSpotList) {
        const auto found = std::ranges::find(counts, spot->Self().name, &std::pair<std::string, int>::first);
        if (found == counts.end()) {
            counts.emplace_back(spot->Self().name, 1);
        } else {
            ++found->second;
        }
    }
    std::string duplicates;
    // Spots named A, B, A, C, B give the counts A 2, B 2, C 1 and the text "A,B".
    for (const auto& [spotName, count] : counts) {
        if (count < 2) continue;
        duplicates += (duplicates.empty() ? "" : ",") + spotName;
    }
    if (duplicates.empty()) return false;
    parkingSpotValidationInfo = "There are duplicates in parking spot list: " + duplicates;
    return true;
}
