#include "game/openworld/ride_registry.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/text/localisation.h"

std::string BasePoint::LocalisedPointName() const {
    return Tr(localisedPointNameKey());
}

MissionManager& MissionManager::Get() {
    if (!Instance) Instance = Object::Create("MissionManager").Add<MissionManager>();
    return *Instance;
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

void MissionManager::OnInitMission(const RideOffer& offer) {
    RegularMission& ride = MissionList.emplace_back();
    ride.PickUpPoint = offer.pickUp;
    ride.DropPoint = offer.drop;
    ride.passengerName = offer.passengerName;
    ride.StartPointName = offer.pickUp.pointName;
    ride.EndPointName = offer.drop.pointName;
    OnChangeCallBack();
}

void MissionManager::OnUpdateMission(BasePoint targetPoint) {
    if (!isMissionActive()) return;
    MissionList.back().DropPoint = targetPoint;
    MissionList.back().EndPointName = targetPoint.pointName;
    OnChangeCallBack();
}

void MissionManager::OnMissionStateChanged(MissionState newState) {
    if (MissionList.empty()) {
        LogError("PASSENGER: No Active Added @OnMissionStateChanged");
        return;
    }
    if (newState == MissionState::Accept && recordRideStart) recordRideStart();
    RegularMission& ride = MissionList.back();
    if (ride.CurrentState() == MissionState::Aborted) return;
    if (ride.CurrentState() == MissionState::Completed && newState != MissionState::RePlay) return;
    ride.CurrentState(newState);
    OnChangeCallBack();
}
