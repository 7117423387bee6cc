#include "game/traffic/lanes/lane_traffic.h"
#include "game/traffic/signals/signal_cycle.h"

namespace {

constexpr float kClaimReach = 6;  // Metres beyond its stopping distance at which a driver asks.
constexpr float kStopTime = 1;    // Seconds, like those below.
constexpr float kGiveWayTime = 4;
constexpr float kPatience = 20;
constexpr float kPlayerWarning = 4;
constexpr float kPlayerPatience = 6;

/// Metres from the middle of a junction to its farthest stop line.
float RadiusOf(const Junction& junction) {
    float radius = 0;
    for (const JunctionArm& arm : junction.arms) {
        radius = std::max(radius, curves::MapDistance(arm.mouth.position, junction.position));
    }
    return radius + JunctionArm::kStopLine;
}

/// The arm that points most nearly at a place.
int ArmTowards(const Junction& junction, Vec3 place) {
    const auto facing = [&](const JunctionArm& arm) { return glm::dot(arm.mouth.forward, place - junction.position); };
    return static_cast<int>(std::ranges::max_element(junction.arms, {}, facing) - junction.arms.begin());
}

}  // namespace

float LaneTraffic::ToStopLine(const LaneDriver& driver) const {
    return LaneOf(driver.lanes[0]).Length() - driver.distance - driver.Length() / 2;
}

void LaneTraffic::UpdateClaim(LaneDriver& driver) {
    const Lane& lane = LaneOf(driver.lanes[0]);
    if (lane.IsConnector()) return;
    if (driver.claim == driver.previousLane && driver.distance > driver.Length() / 2) driver.claim = kNoId;

    const float toLine = ToStopLine(driver);
    const float stopping = StoppingDistance(driver.speed);
    if (toLine > stopping + kClaimReach) return;

    const Lane& connector = LaneOf(driver.lanes[1]);
    const bool held = driver.crashed || signal_cycle::LightAt(network, lane, now) != signal_cycle::Light::Green ||
                      IsPlayerCrossing(driver, network.junctions[lane.junction]) || !IsFirstInLine(driver);
    if (driver.claim == connector.id) {
        if (held && toLine > stopping * 0.7f) driver.claim = kNoId;
        return;
    }

    if (toLine < 2 && driver.standingTime > kStopTime) driver.hasStopped = true;
    if (held || (lane.control == ArmControl::Stop && !driver.hasStopped)) return;
    if (IsWayClear(driver, connector) && HasRoomBeyond(driver, connector)) driver.claim = connector.id;
}

bool LaneTraffic::IsFirstInLine(const LaneDriver& driver) const {
    if (RoomBeforePlayer(driver) < std::min(ToStopLine(driver), 1.0f)) return false;
    return std::ranges::none_of(drivers, [&](const LaneDriver* other) {
        return other->lanes[0] == driver.lanes[0] && other->distance > driver.distance &&
               other->claim != other->lanes[1];
    });
}

bool LaneTraffic::IsWayClear(const LaneDriver& driver, const Lane& connector) const {
    for (const LaneDriver* other : drivers) {
        for (const LaneConflict& conflict : connector.conflicts) {
            const bool merge = IsMerge(connector, LaneOf(conflict.lane));
            if (other->claim == conflict.lane && !(merge && IsPastMerge(*other, conflict))) return false;
            if (other->lanes[1] != conflict.lane) continue;
            // Busy traffic never leaves a gap, so whoever has waited longest past patience goes next, either way.
            if (HasWaitedLonger(*other, driver) && IsOutOfPatience(*other, conflict.lane)) return false;
            // Into one lane, whoever is first at the line goes first, and the other follows: giving way to each car
            // that comes up the other lane would hold this one for as long as that lane is busy.
            if (!conflict.givesWay || merge || driver.standingTime > kPatience) continue;
            const bool mayGo = signal_cycle::LightAt(network, LaneOf(conflict.lane), now) != signal_cycle::Light::Red;
            if (mayGo && other->speed > 1 && ToStopLine(*other) < other->speed * kGiveWayTime) return false;
        }
    }
    return true;
}

bool LaneTraffic::IsMerge(const Lane& connector, const Lane& other) {
    return connector.IsConnector() && other.IsConnector() && connector.id != other.id &&
           connector.junction == other.junction && connector.arm == other.arm &&
           connector.successors == other.successors;
}

bool LaneTraffic::IsPastMerge(const LaneDriver& driver, const LaneConflict& merge) const {
    return driver.lanes[0] == merge.lane && driver.distance - driver.Length() / 2 > merge.otherDistance;
}

bool LaneTraffic::HasWaitedLonger(const LaneDriver& driver, const LaneDriver& other) {
    // The moments at which they stopped are compared, not their waits: each driver looks at its own point of the
    // step, when some waits have grown and others not yet, and two who stopped a frame apart would each find the
    // other first and both wait for ever.
    return driver.lastMoved < other.lastMoved || (driver.lastMoved == other.lastMoved && &driver < &other);
}

bool LaneTraffic::IsOutOfPatience(const LaneDriver& driver, int connector) const {
    const Lane& lane = LaneOf(driver.lanes[0]);
    return driver.standingTime > kPatience && !lane.IsConnector() && driver.claim != connector &&
           ToStopLine(driver) < 2 && signal_cycle::LightAt(network, lane, now) == signal_cycle::Light::Green &&
           IsFirstInLine(driver) && HasRoomBeyond(driver, LaneOf(connector));
}

bool LaneTraffic::HasRoomBeyond(const LaneDriver& driver, const Lane& connector) const {
    const Lane& exit = LaneOf(connector.successors[0]);
    // A roundabout that is let fill up locks solid, so whoever joins it leaves room for two more.
    const bool joinsRing =
        network.roads[exit.road].profile.kind == RoadKind::Ring && connector.control != ArmControl::Free;
    float room = exit.Length() - (joinsRing ? 16 : 0);
    float wanted = driver.Length();
    for (const LaneDriver* other : drivers) {
        const float taken = other->Length() + 3;
        if (other->lanes[0] == exit.id) {
            room = std::min(room - taken, other->speed < 1 ? other->distance - taken : room);
        } else if (other->claim != kNoId && LaneOf(other->claim).successors[0] == exit.id) {
            wanted += taken;
        }
    }
    if (wanted > room) return false;
    return !player || playerStandingTime <= 0 || !player->Covers(exit.path.PointAt(wanted), wanted / 4 + 1);
}

bool LaneTraffic::IsPlayerCrossing(const LaneDriver& driver, const Junction& junction) const {
    if (!player || playerStandingTime > kPlayerPatience) return false;
    const Vec3 toJunction = junction.position - player->centre;
    const float outside = glm::length(toJunction) - RadiusOf(junction);
    if (outside > player->size.z + 6 + glm::length(player->velocity) * kPlayerWarning) return false;

    const int arm = ArmTowards(junction, player->centre);
    const bool heading = glm::dot(Normalized(toJunction), player->forward) > 0.5f;
    if (heading && arm == LaneOf(driver.lanes[0]).arm) return false;
    if (outside < 0) return true;
    if (!heading) return false;
    return junction.arms[arm].control != ArmControl::Signal ||
           signal_cycle::LightAt(junction, arm, now) != signal_cycle::Light::Red;
}
