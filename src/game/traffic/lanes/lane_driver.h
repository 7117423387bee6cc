#pragma once

#include <array>

#include "game/traffic/lanes/footprint.h"
#include "world/roads/lane.h"

/// One car of the town's traffic, as `LaneTraffic` moves it.
struct LaneDriver {
    Footprint footprint;   ///< The size is given; the rest is worked out.
    float pace = 1;        ///< The share of the speed limit that it likes to drive at.
    bool crashed = false;  ///< It stops for good.

    int previousLane = kNoId;
    std::array<int, 3> lanes{kNoId, kNoId, kNoId};  ///< The one it is on, then the next two.
    float distance = 0;                             ///< Metres of its middle along the first.
    int claim = kNoId;                              ///< The connector that it is cleared to cross.

    float speed = 0;          ///< Metres a second.
    float allowedSpeed = 0;   ///< Metres a second.
    float room = 0;           ///< Metres that it may still roll before it looks again.
    float standingTime = 0;   ///< Seconds.
    float lastMoved = 0;      ///< The signals' time at which it last rolled.
    float nextLook = 0;       ///< Seconds until it looks again.
    bool hasStopped = false;  ///< At the stop sign ahead.
    bool braking = false;
    Turn blinker = Turn::Straight;

    float Length() const { return footprint.size.z; }
};
