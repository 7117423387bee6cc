#pragma once

#include <string>

#include "engine/base/enum_names.h"

/// The kinds of road sign. The names, misspellings included, are part of resource paths.
NAMED_ENUM(Roadsigns, DoubleSolidYellowLine, Stop, Yield, TurnLeftOnly, OneWayRoad, Test, NoParking, NoRightTurn,
           DoNotEnter, NoUTurn, LaneSplit, RailRoadCrossing, SpeedLimitSingle, DoNotPass, DividedHighway, RoadClosed,
           TwoWayTraffic, CrossRoads, TIntersection, YIntersection, RoundAbout, TrafficSignalAhead, PedestrainCrossing,
           ChevronTrafficRight, RightCurve, SharpLeftTurn, SetOfCurvesLeftToRight, SharpTurnsLeftThenRight,
           MergingTraffic, AddedLaneTraffic, LaneEndAheadTraffic, RoadEnteringCurve, WindingRoad, HairpinCurve,
           WeaveAreaTraffic, NarrowBridgeAhead, DividedHighwayBegins, SlipperyWhenWet, BumpTraffic, DegreeLoop270,
           TurnOnlyLanes, StraightOnly, StayInLane, NoLeftOrUTurn, CurveWithSpeedAdvisory, NewTrafficPatternAhead,
           RampSpeedAdvisory, SchoolAhead, BikeLaneOnly, PassingZoneBegins, Detour, OneLaneRoad,
           SideRoadAtAPerpendicularAngle, SideRoadAtANAcuteAngle, PassLeftOrRightOfAnObstacle, NoStraightThrough,
           OneDirectionLargeArrow, RaidRoad, KeepRight, NarrowWindingRoad, RoadWorkEnds, SlowTrafficAhead,
           TwoDirectionArrow, EndDetour, CentreLaneOnly, KeepLeft, MinimumSpeed40, LeftLaneEnds, CenterLaneClosedAhead,
           DontBlockTheBox, DontDriveOnShoulder, StopHereOnRed, OffsetRoad, RumbleStrips, SlowerTrafficKeepRight,
           DividedRoad, CurveOut, StopForSchoolBus, ShareTheRoad, RoadWorkAhead, TurnRightOnly, SchoolSpeedLimit)

/// The data asset of one sign, for screens that show it. Every kind has one, at the path of its picture.
struct RoadSignData {
    Roadsigns roadsign = Roadsigns::Stop;
    std::string image;
    float YOffset = 0;

    static std::string PathOf(Roadsigns sign) { return "Roadsigns/" + EnumName(sign); }
};
