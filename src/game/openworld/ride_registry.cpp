/*
 * Turns the signals of the ride channels into ride records. InitMission appends a record, while
 * the other two channels change the last one, and each change made is announced through
 * OnChangeCallBack. Instance only creates the registry; it hears nothing until Init has subscribed
 * it.
 */
#include "game/openworld/ride_registry.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/text/localisation.h"

std::string BasePoint::LocalisedPointName() const {
    return Tr(localisedPointNameKey());
}

MissionManager& MissionManager::Instance() {
    if (!instance) instance = Object::Create("MissionManager").Add<MissionManager>();
    return *instance;
}

void MissionManager::Init() {
    MissionEvent::InitMission.Add(*this, &MissionManager::OnInitMission);
    MissionEvent::UpDateMission.Add(*this, &MissionManager::OnUpdateMission);
    MissionEvent::MissionStateChanged.Add(*this, &MissionManager::OnMissionStateChanged);
}

bool MissionManager::isMissionActive() const {
    if (MissionList.empty()) return false;
    const MissionState state = MissionList.back().CurrentState();
    return state != MissionState::Reject && state != MissionState::Aborted && state != MissionState::Completed;
}

void MissionManager::OnInitMission(const ParkingSpotEnterData& parkingSpotEnterData) {
    // Appending can move the whole list in memory, so a pointer from an earlier GetMission may no
    // longer be valid.
    RegularMission& ride = MissionList.emplace_back();
    ride.PickUpPoint = parkingSpotEnterData.ParkedPoint;
    ride.DropPoint = parkingSpotEnterData.TargetPoint;
    ride.Character = parkingSpotEnterData.AttachedCharcter;
    ride.StartPointName(parkingSpotEnterData.ParkedPoint.pointName);
    ride.EndPointName(parkingSpotEnterData.TargetPoint.pointName);
    OnChangeCallBack();
}

void MissionManager::OnUpdateMission(BasePoint targetPoint) {
    // Also guards back(), which needs a list that is not empty; a ride that has ended keeps its
    // destination.
    if (!isMissionActive()) return;
    MissionList.back().DropPoint = targetPoint;
    MissionList.back().EndPointName(targetPoint.pointName);
    OnChangeCallBack();
}

void MissionManager::OnMissionStateChanged(MissionState newState) {
    if (MissionList.empty()) {
        LogError("PASSENGER: No Active Added @OnMissionStateChanged");
        return;
    }
    // Runs before the state changes, so that OnChangeCallBack listeners find the start values
    // already taken.
    if (newState == MissionState::Accept && recordRideStart) recordRideStart();
    RegularMission& ride = MissionList.back();
    // Aborted is final, and Completed can be left only through RePlay. A late Aborted after
    // Completed is dropped without a progression entry or a change signal.
    if (ride.CurrentState() == MissionState::Aborted) return;
    if (ride.CurrentState() == MissionState::Completed && newState != MissionState::RePlay) return;
    ride.CurrentState(newState);
    OnChangeCallBack();
}
