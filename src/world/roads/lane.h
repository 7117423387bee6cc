#pragma once

#include <vector>

#include "world/roads/junction.h"

enum class Turn { Straight, Left, Right };

/// Another connector of the same junction that crosses or joins this one.
struct LaneConflict {
    int lane = kNoId;
    float ownDistance = 0, otherDistance = 0;  ///< Metres along each at which they first come within a car's width.
    bool givesWay = false;                     ///< This lane waits for the other. True for exactly one of the two.
};

/// Room beside a lane where a car can stand clear of the traffic. Always straight or gently curved.
struct KerbStrip {
    enum class Kind { Parking, Shoulder, LayBy, BusStop, CarPark, OpenLot };

    Kind kind = Kind::Parking;
    float from = 0, to = 0;  ///< Metres along the lane.
    float offset = 0;        ///< Metres from the lane's middle to the strip's, to the right (negative: left).
    float width = 0;         ///< Metres.
};

/// The part of a lane that runs through a site.
struct LaneSite {
    int site = kNoId;
    float from = 0, to = 0;  ///< Metres along the lane.
};

/// An edge of the directed lane graph: a road's lane, or a connector across a junction. The two alternate:
/// a road lane's successors are connectors, and a connector has one road lane before it and one after it.
/// No route needs a lane change, since a turn leads into every lane of the next road.
struct Lane {
    int id = kNoId;
    Path path;            ///< The middle of the lane, in the direction of travel.
    float width = 4;      ///< Metres.
    int speedLimit = 30;  ///< Miles an hour.
    std::vector<int> successors, predecessors;
    int junction = kNoId;                   ///< The junction that a road lane leads to, or that a connector crosses.
    int arm = kNoId;                        ///< The arm by which it arrives at that junction.
    ArmControl control = ArmControl::Free;  ///< Of that arm.

    // Road lanes only.
    int road = kNoId;
    bool forward = true;              ///< Runs the way of the road's centre line.
    int index = 0;                    ///< 0 is kerbside.
    int left = kNoId, right = kNoId;  ///< Neighbours that run the same way.
    int oncoming = kNoId;             ///< For the innermost lane: the one across the centre line.
    std::vector<KerbStrip> strips;    ///< In order along the lane.
    std::vector<LaneSite> sites;      ///< In order along the lane.

    // Connectors only.
    int exitArm = kNoId;
    Turn turn = Turn::Straight;
    bool swingsWide = false;  ///< Ends in another lane than the nearest; drivers do so only when they must.
    std::vector<LaneConflict> conflicts;

    bool IsConnector() const { return road == kNoId; }
    float Length() const { return path.Length(); }
};

/// A place on the lane graph.
struct LanePoint {
    int lane = kNoId;
    float distance = 0;  ///< Metres along the lane.
};
