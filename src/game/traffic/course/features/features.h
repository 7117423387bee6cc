#pragma once

#include "game/traffic/course/lane_stage.h"

/// The builders in the table of course features.
namespace features {

// Speeds.
void SchoolZone(FeatureBuilder& stage);
void MinimumSpeed(FeatureBuilder& stage);
void SpeedWindow(FeatureBuilder& stage);
void SlowTraffic(FeatureBuilder& stage);
void BlockTheBox(FeatureBuilder& stage);
void DayNightLimit(FeatureBuilder& stage);
void BridgeLimit(FeatureBuilder& stage);
void SpeedCamera(FeatureBuilder& stage);
void Rollover(FeatureBuilder& stage);
void Slippery(FeatureBuilder& stage);

// Lanes.
void DoNotPass(FeatureBuilder& stage);
void CentreLane(FeatureBuilder& stage);
void KeepRight(FeatureBuilder& stage);
void StayInLane(FeatureBuilder& stage);
void Shoulder(FeatureBuilder& stage);
void Divider(FeatureBuilder& stage);
void CarpoolLane(FeatureBuilder& stage);
void NoUTurn(FeatureBuilder& stage);
void WrongSideOfRoad(FeatureBuilder& stage);

// Junctions.
void NoLeftTurn(FeatureBuilder& stage);
void NoRightTurn(FeatureBuilder& stage);
void TurnOnly(FeatureBuilder& stage);
void RoadClosed(FeatureBuilder& stage);
/// The kerbside lane that a driver on a connector's approach would reach by another turn; none when there is no such.
int OtherExit(const RoadNetwork& network, const Lane& connector, std::optional<Turn> turn = {});

// The kerb.
void NoParking(FeatureBuilder& stage);
void FireHouse(FeatureBuilder& stage);
void Loading(FeatureBuilder& stage);
void Restricted(FeatureBuilder& stage);
void TowZone(FeatureBuilder& stage);

// Other road users.
void SchoolBus(FeatureBuilder& stage);
void Cyclist(FeatureBuilder& stage);
void TruckBlindSpot(FeatureBuilder& stage);
/// A van that drives slowly through the stretch ahead of the player, then pulls in at the kerb beyond it.
void SlowVanAhead(FeatureBuilder& stage);
void EmergencyVehicle(FeatureBuilder& stage);
void PedestrianCrossing(FeatureBuilder& stage);
void Flagger(FeatureBuilder& stage);

// Barriers and hazards.
void RailCrossing(FeatureBuilder& stage);
void Toll(FeatureBuilder& stage);
void OpenBridge(FeatureBuilder& stage);
void FallingRocks(FeatureBuilder& stage);
void Gate(FeatureBuilder& stage);

}  // namespace features
