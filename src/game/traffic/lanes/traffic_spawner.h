#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "game/traffic/lanes/lane_traffic.h"
#include "world/roads/growth_dice.h"
#include "world/town/city.h"

class ParentConstraint;
class TrafficAgent;

/// One kind of agent that a spawner can put out. Its builder adds a `TrafficAgent` to the root.
struct SpawnEntry {
    std::string name;
    Builder build;
};

/// Keeps some agents of a pool out on the lanes and footways around its own object. They come and go only where the
/// main camera does not see it happen.
class TrafficSpawner : public Component {
public:
    static constexpr int kPriority = -10;  ///< Before the agents show where it has moved them.

    struct FootwayPoint {
        const Footway* footway;
        float distance;  ///< Metres.
    };

    std::vector<SpawnEntry> entries;  ///< The pool takes them in turn.
    int poolSize = 0;
    int activeAmount = 0;
    float maxSpawnDistance = 0;  ///< Metres from the spawner beyond which no agent stays; 0 leaves each its own range.
    std::string city;            ///< The name of the city that it fills, which the traffic scene tells it.

    void OnStart() override;
    void Update() override;

    // For the agents.
    LaneTraffic& Lanes() { return *lanes; }
    Random& Dice() { return dice.For(0); }
    const std::optional<Footprint>& Player() const { return player; }
    /// A random place within `range` metres at which something may appear now; none when the pick was unlucky. The
    /// streets of each growth of the town are tried in turn, each with its own dice.
    std::optional<LanePoint> PickLanePoint(float range);
    std::optional<FootwayPoint> PickFootwayPoint(float range);

private:
    void FillPool();
    void Recycle();
    bool IsReady() const;
    bool IsInView(Vec3 position) const;
    bool IsWanted(Vec3 position, float range) const;
    bool MayAppear(Vec3 position, float range) const;

    City::Handle streets;  ///< Held while its lanes are driven.
    std::unique_ptr<LaneTraffic> lanes;
    std::vector<Ref<TrafficAgent>> pool;
    std::optional<Footprint> player;
    GrowthDice dice;
    std::vector<std::vector<int>> roadsOfGrowth, footwaysOfGrowth;  ///< Ids, by growth.
    float untilRecycle = 0;                                         ///< Seconds.
    bool opening = true;  ///< The first fill, which may use any place because the level is only just appearing.
};

/// Ties a spawner to the level's camera, once there is one.
class AssignTrafficSpawnerToCamera : public Component {
public:
    float ZOffset = 1;                       ///< Metres.
    Ref<ParentConstraint> parentConstraint;  ///< Its object's, taken when it is created.

    void OnCreate() override;
    void OnStart() override { Start(Assign()); }

private:
    Routine Assign();
};
