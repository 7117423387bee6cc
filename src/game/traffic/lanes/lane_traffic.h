#pragma once

#include <optional>
#include <vector>

#include "game/traffic/lanes/lane_driver.h"
#include "world/roads/growth_dice.h"
#include "world/roads/road_network.h"

/// Moves cars along the lane graph; it knows nothing of scenes.
///
/// A car crosses a junction only with a claim on its connector. It gets one when no crossing connector is claimed,
/// there is room beyond and the player is not coming through, so cars neither meet nor block the box.
class LaneTraffic {
public:
    LaneTraffic(const RoadNetwork& network, uint64_t seed);

    /// Puts a driver on the road, unless the place is closed, taken or too near a junction. The driver must stay
    /// where it is in memory until it is removed.
    bool Add(LaneDriver& driver, LanePoint place);
    void Remove(const LaneDriver& driver);

    /// Drivers keep out of these lanes, and out of those that lead nowhere else.
    void CloseLanes(const std::vector<int>& lanes);

    /// `now` is the signals' time. Seconds.
    void Step(float seconds, float now, const std::optional<Footprint>& player);

    const RoadNetwork& Network() const { return network; }

private:
    const Lane& LaneOf(int id) const { return network.lanes[id]; }
    int ChooseSuccessor(int lane);

    // Driving.
    void Look(LaneDriver& driver);
    void Move(LaneDriver& driver, float seconds);
    void UpdatePose(LaneDriver& driver) const;
    Vec3 PointAhead(const LaneDriver& driver, float metres) const;
    float CruisingSpeed(const LaneDriver& driver) const;
    /// Metres along the way of `driver` from its middle to that of `other`, when `other` is on that way.
    std::optional<float> Lead(const LaneDriver& driver, const LaneDriver& other) const;
    float RoomBehindTraffic(const LaneDriver& driver) const;
    float RoomBeforePlayer(const LaneDriver& driver) const;

    // Junctions.
    float ToStopLine(const LaneDriver& driver) const;
    void UpdateClaim(LaneDriver& driver);
    bool IsFirstInLine(const LaneDriver& driver) const;
    bool IsWayClear(const LaneDriver& driver, const Lane& connector) const;
    /// Whether two connectors leave a junction's arm side by side for one lane, as where a road loses a lane across a
    /// junction: they move on the same light, and past the point where they meet one car follows the other. Ways
    /// from other arms into that lane stay crossings, where the minor one gives way.
    static bool IsMerge(const Lane& connector, const Lane& other);
    /// Whether `driver`, on the other connector of a merge, has left the point where the two meet behind it.
    bool IsPastMerge(const LaneDriver& driver, const LaneConflict& merge) const;
    /// Whether `driver` came to a stand before `other`; of two drivers, exactly one has.
    static bool HasWaitedLonger(const LaneDriver& driver, const LaneDriver& other);
    /// Whether a driver first at its stop line has waited so long that crossing traffic lets it go.
    bool IsOutOfPatience(const LaneDriver& driver, int connector) const;
    bool HasRoomBeyond(const LaneDriver& driver, const Lane& connector) const;
    bool IsPlayerCrossing(const LaneDriver& driver, const Junction& junction) const;

    const RoadNetwork& network;
    /// The ways on are drawn with the dice of the growth of the town that added them.
    GrowthDice dice;
    std::vector<int> laneGrowth;
    std::vector<LaneDriver*> drivers;
    std::vector<int> closed;
    std::vector<bool> barred;

    float now = 0;
    std::optional<Footprint> player;
    float playerStandingTime = 0;
};

/// Metres in which a driver stops calmly from a speed.
float StoppingDistance(float speed);
