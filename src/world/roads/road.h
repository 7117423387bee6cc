#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "world/roads/path.h"

/// Roads, junctions and lanes name each other by their index in the network; this one names nothing.
inline constexpr int kNoId = -1;

/// In rising order of priority at a junction.
NAMED_ENUM(RoadKind, Aisle, Ramp, Residential, Hill, Street, Avenue, Boulevard, Highway, Ring)

/// What separates the two directions.
NAMED_ENUM(CentreMarking, None, Dashed, DoubleYellow, TurnLane, PlantedMedian, Barrier)

/// A side of a road, looking from its `from` junction to its `to` junction.
enum class Side { Left = -1, Right = 1 };

/// -1 or +1: multiplies an offset to the right.
inline float Sign(Side side) {
    return static_cast<float>(side);
}

/// A road's cross-section, from the middle outwards. Metres.
struct RoadProfile {
    RoadKind kind = RoadKind::Street;
    CentreMarking marking = CentreMarking::DoubleYellow;
    bool oneWay = false;  ///< Traffic runs only from `from` to `to`.
    int lanes = 1;        ///< In each direction.
    int speedLimit = 30;  ///< Miles an hour, as on the signs.
    float median = 0;     ///< Width of the median or the centre turn lane.
    float laneWidth = 4;
    float strip = 3;       ///< Between the outer lane and the kerb, on each side.
    bool parking = true;   ///< The strip is for parking; otherwise it is a shoulder.
    float pavement = 3.5;  ///< Behind the kerb, on each side.
    bool walkable = true;  ///< The pavement is a footway; otherwise it is a narrow verge.

    /// From the centre line to the outer edge of the outer lane.
    float LanesHalfWidth() const { return median / 2 + static_cast<float>(lanes) * laneWidth / (oneWay ? 2 : 1); }
    /// From the centre line to the kerb.
    float HalfWidth() const { return LanesHalfWidth() + strip; }
    /// From the centre line to the middle of a lane, to the right of its direction of travel. Lane 0 is kerbside.
    float LaneOffset(int index) const { return LanesHalfWidth() - (static_cast<float>(index) + 0.5f) * laneWidth; }
};

NAMED_ENUM(LotKind, LayBy, BusStop, CarPark, OpenLot)

/// A stretch where the kerb steps back from a straight road, so its lane leads in and out.
struct Lot {
    static constexpr float kTaper = 7;  ///< Metres before `from` and after `to` over which the kerb steps back.

    std::string name;
    LotKind kind = LotKind::LayBy;
    int road = kNoId;
    Side side = Side::Right;
    float from = 0, to = 0;  ///< Metres along the road.
    float depth = 0;         ///< Metres added to the road's own strip.
    PathPose centre;         ///< The middle of the free area, facing the way of the nearest lane.
    /// A car park's painted bays: the middle of each, facing away from the aisle.
    std::vector<PathPose> bays;

    static constexpr float kBayWidth = 3.4f, kBayLength = 6.4f;
};

/// The stretch between two junctions.
struct Road {
    int id = kNoId;
    std::string name;
    int from = kNoId, to = kNoId;  ///< Junctions.
    RoadProfile profile;
    Path centre;  ///< From the edge of one junction to the edge of the other, on the road's surface.
    std::vector<int> forwardLanes, backwardLanes;  ///< Kerbside first.
    std::vector<Lot> lots;
    /// Which growth of the town added it, 0 for the first. What is drawn at random along the roads is drawn for one
    /// growth after another, so that adding streets leaves the old ones as they were.
    int growth = 0;

    /// From the centre line to the kerb at that distance, lots included; always positive.
    float KerbOffset(Side side, float distance) const;
    /// The distances between two at which the centre line or a kerb changes direction, both ends included.
    std::vector<float> Stations(float start, float end) const;
};

NAMED_ENUM(SiteKind, School, FireHouse, Toll, RailCrossing, Crosswalk, Bridge, NarrowBridge, Overpass, Tunnel, Hairpin,
           Curve, WindingRoad, Loop, FallingRocks, Loading)

/// A stretch of one road where something particular is.
struct Site {
    std::string name;
    SiteKind kind = SiteKind::Curve;
    int road = kNoId;
    float from = 0, to = 0;   ///< Metres along the road.
    Side side = Side::Right;  ///< Where the building or the cliff is.

    float Middle() const { return (from + to) / 2; }
    bool Covers(float distance, float margin = 0) const { return distance >= from - margin && distance <= to + margin; }
    /// The road stands free of the ground here.
    bool IsSpan() const {
        return kind == SiteKind::Bridge || kind == SiteKind::NarrowBridge || kind == SiteKind::Overpass;
    }
};
