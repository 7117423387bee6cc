#pragma once

#include <string>
#include <vector>

#include "world/roads/road.h"

/// Under Stop and Yield only the minor arms wait. Roundabout is one entry of a roundabout, whose ring is made of
/// one-way roads of kind Ring. At a Merge a ramp leaves a highway, or joins it and gives way.
NAMED_ENUM(JunctionControl, None, Signals, AllWayStop, Stop, Yield, Roundabout, Merge)

/// What a driver meets at the end of a lane.
enum class ArmControl { Free, Signal, Stop, Yield };

/// One road's end at a junction.
struct JunctionArm {
    /// A crossing covers these distances from the mouth, and the stop line lies just beyond it. Metres.
    static constexpr float kCrossingNear = 0.5f, kCrossingFar = 3.5f, kStopLine = 5;

    int road = kNoId;
    bool atRoadStart = false;
    PathPose mouth;       ///< On the centre line where the road begins, facing away from the junction.
    float halfWidth = 0;  ///< Metres from the centre line to each kerb.
    ArmControl control = ArmControl::Free;
    int signalPhase = 0;  ///< 0 or 1: arms of one phase face each other and are green together.
    bool hasCrossing = false;
    std::vector<int> lanesIn, lanesOut;  ///< Kerbside first. The lanes in end at the stop line.
    /// The kerb from this arm's right (looking out) to the left of the next arm clockwise.
    Path corner;
};

/// A level area where roads meet.
struct Junction {
    int id = kNoId;
    std::string name;
    Vec3 position{0};
    JunctionControl control = JunctionControl::None;
    std::vector<JunctionArm> arms;  ///< Clockwise, seen from above.
    std::vector<int> connectors;    ///< The lanes that cross it.
};
