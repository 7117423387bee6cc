#pragma once

#include "game/chapters/catalogue/level_record.h"
#include "game/traffic/course/course_rules.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

/// Where a level ends.
struct FinishSpot {
    FinishKind kind = FinishKind::StopBox;
    PathPose pose;     ///< Its middle, facing as the parked car does.
    float offset = 0;  ///< Metres from the lane's middle to its own, to the right.

    bool IsAcrossTheLane() const { return kind == FinishKind::ForwardBay || kind == FinishKind::ReverseBay; }

    /// The spot of that kind level with a place on a lane; none where there is no room for one.
    static std::optional<FinishSpot> At(const RoadNetwork& network, LanePoint place, FinishKind kind);
};

/// Road works that leave a gap to one side of the lane, and then to the other.
struct Chicane {
    static constexpr float kGateSpacing = 26;  ///< Metres.
    static constexpr float kMargin = 16;       ///< Metres of free lane before the first gate and after the second.
    static constexpr float kLead = 14;         ///< How far before a gate the car is already to one side.
    static constexpr float kSpeed = 5;         ///< Metres a second: weaving is done slowly.

    float firstGate = 0;  ///< Metres along the route.
    float side = 1;       ///< The first gap lies to the right for 1, to the left for -1.

    Stretch Extent() const { return {firstGate - kMargin, firstGate + kGateSpacing + kMargin}; }
    /// Where the car weaves, at `kSpeed` at most.
    Stretch Weave() const { return {firstGate - kLead, firstGate + kGateSpacing + 2}; }
};

/// A level laid out on the town, worked out from its record without making an object.
struct Course {
    CoursePlan rules;
    std::vector<float> checkpoints;  ///< Metres along the route.
    std::vector<Chicane> chicanes;
    FinishSpot finish;  ///< Level with the end of the route.
    /// A kerb bay parked in just before the finish, after every checkpoint, as late as there is room for one.
    struct WayBay {
        float distance = 0;  ///< Metres along the route.
        FinishSpot spot;
    };
    std::optional<WayBay> bayOnTheWay;
    /// A kerb bay near the start, the first target, where the instructor waits to be picked up or is let out.
    std::optional<WayBay> pickUpBay;
    City::Handle city;  ///< Holds the roads that the route runs on; null when the caller of `LayOut` holds them.

    const Route& Way() const { return rules.route; }
    /// What the town has no room for; empty when the level is as its record says.
    const std::string& Problem() const { return rules.problem; }

    /// On the lessons' town. Throws `std::runtime_error` for a route that cannot be driven.
    static Course LayOut(const LevelRecord& record);
    static Course LayOut(const LevelRecord& record, const Route& route);
};
