/*
 * Steps a set of cars along a graph of lanes. When a car's timer runs out, Look refreshes its
 * claim, allowed speed and free room, and Move spends that room step by step until the next look.
 * Room is the least of what the traffic ahead, the player and an uncleared stop line leave. Cars
 * are handled in turn, so later ones see where earlier ones have just moved. Each carries its own
 * lane and the next two, and distances ahead are measured through them.
 */
#include "game/traffic/lanes/lane_traffic.h"

#include "game/traffic/road_speed.h"

namespace {

constexpr float kAcceleration = 2.4f;  // Metres a second squared.
constexpr float kCalmBraking = 3.2f;
constexpr float kLookInterval = 0.1f;  // Seconds.
constexpr float kTurningSpeed = 5.5f;  // Metres a second.
constexpr float kCornering = 0.9f;     // Metres a second squared across the way, in a bend.
constexpr float kQueueGap = 2.5f;      // Metres, like those below.
constexpr float kPlayerGap = 6;
constexpr float kLineGap = 0.8f;
constexpr float kForkLength = 16;  // Connectors from one lane have parted after this.
constexpr float kSpawnGap = 25;
constexpr float kBlinkerReach = 30;
constexpr float kOpenRoad = 1000;

/// The speed from which `target` is reached calmly in `metres`.
float ApproachSpeed(float metres, float target = 0) {
    // The square of the speed grows by twice the braking for each metre: 10 metres before a
    // standstill allow the root of 64, which is 8 metres a second. Negative room counts as none.
    return std::sqrt(target * target + 2 * kCalmBraking * std::max(metres, 0.0f));
}

float LaneSpeed(const Lane& lane) {
    const float limit = MetresPerSecond(static_cast<float>(lane.speedLimit));
    if (!lane.IsConnector()) return limit;
    if (lane.control == ArmControl::Yield) return std::min(limit, kTurningSpeed);
    if (lane.turn == Turn::Straight) return limit;
    // A corner is taken at walking pace, but the long gentle bend where a diagonal avenue meets the grid is driven
    // faster: crawling round it would hold the junction for many seconds.
    const float bend = std::acos(
        std::clamp(glm::dot(lane.path.PoseAt(0).forward, lane.path.PoseAt(lane.Length()).forward), -1.0f, 1.0f));
    // Length over angle gives the radius. A quarter turn of 15.7 metres has a radius of 10 and
    // would give 3 metres a second, so the turning speed wins; 100 metres through half a radian
    // give 13.4. The floor keeps a bend of zero from dividing by zero.
    const float radius = lane.Length() / std::max(bend, 0.01f);
    return std::min(limit, std::max(kTurningSpeed, std::sqrt(kCornering * radius)));
}

}  // namespace

float StoppingDistance(float speed) {
    return speed * speed / (2 * kCalmBraking);
}

LaneTraffic::LaneTraffic(const RoadNetwork& network, uint64_t seed)
    : network(network), dice(seed), barred(network.lanes.size()) {
    for (const Lane& lane : network.lanes) laneGrowth.push_back(GrowthOf(network, lane));
    dice.For(LatestGrowth(network));
}

bool LaneTraffic::Add(LaneDriver& driver, LanePoint place) {
    const Lane& lane = LaneOf(place.lane);
    const float speed = LaneSpeed(lane) * driver.pace / 2;
    const float toEnd = lane.Length() - place.distance;
    if (lane.IsConnector() || barred[lane.id] || place.distance < kSpawnGap || toEnd < kSpawnGap) return false;

    // The gap counts both ahead and behind. A car at 8 metres a second needs 10 metres to stop, so
    // the place must be 35 metres from it.
    const auto isNear = [&](const LaneDriver* other) {
        const float gap = std::abs(other->distance - place.distance);
        return other->lanes[0] == lane.id && gap < kSpawnGap + StoppingDistance(other->speed);
    };
    if (std::ranges::any_of(drivers, isNear)) return false;

    // Resets the driver but for its size and pace, so an old crash or claim is gone. With nextLook
    // at 0, the first step looks before it moves.
    driver = {.footprint = {.size = driver.footprint.size},
              .pace = driver.pace,
              .distance = place.distance,
              .speed = speed,
              .lastMoved = now};
    driver.lanes[0] = lane.id;
    driver.lanes[1] = ChooseSuccessor(lane.id);
    driver.lanes[2] = ChooseSuccessor(driver.lanes[1]);
    UpdatePose(driver);
    drivers.push_back(&driver);
    return true;
}

void LaneTraffic::Remove(const LaneDriver& driver) {
    std::erase(drivers, &driver);
}

void LaneTraffic::CloseLanes(const std::vector<int>& lanes) {
    if (lanes == closed) return;
    closed = lanes;
    barred.assign(network.lanes.size(), false);
    // Closure spreads backwards: a lane whose ways on are all barred is barred as well, and its
    // predecessors are looked at in turn. One open way keeps a lane open. Skipping lanes already
    // barred ends the search in loops.
    for (std::vector<int> pending = lanes; !pending.empty();) {
        const Lane& lane = network.lanes.at(pending.back());
        pending.pop_back();
        barred[lane.id] = true;
        for (int before : lane.predecessors) {
            const bool deadEnd = std::ranges::all_of(LaneOf(before).successors, [&](int next) { return barred[next]; });
            if (deadEnd && !barred[before]) pending.push_back(before);
        }
    }
}

int LaneTraffic::ChooseSuccessor(int lane) {
    const auto appeal = [&](const Lane& next) {
        if (barred[next.id]) return 0.0f;
        if (next.swingsWide) return 0.001f;
        const bool intoCarPark =
            next.IsConnector() && network.roads[LaneOf(next.successors[0]).road].profile.kind == RoadKind::Aisle;
        if (intoCarPark) return 0.01f;
        return next.turn == Turn::Straight ? 1.6f : 1.0f;
    };

    // Starting below 0 lets a barred way, which scores 0, win when there is no other, so kNoId
    // comes back only for a lane without successors.
    int best = kNoId;
    float bestScore = -1;
    for (int next : LaneOf(lane).successors) {
        // The factor spans 0.1 to 1, so ordinary ways, at 0.1 or more, beat a car park, at 0.01 or
        // less. A straight way has better odds than a turn but can lose.
        const float score = appeal(LaneOf(next)) * dice.For(laneGrowth[next]).Range(0.1f, 1.0f);
        if (score <= bestScore) continue;
        best = next;
        bestScore = score;
    }
    return best;
}

void LaneTraffic::Step(float seconds, float time, const std::optional<Footprint>& playerNow) {
    now = time;
    player = playerNow;
    playerStandingTime = player && glm::length(player->velocity) < 0.3f ? playerStandingTime + seconds : 0;

    for (LaneDriver* driver : drivers) {
        driver->nextLook -= seconds;
        if (driver->nextLook <= 0) Look(*driver);
        Move(*driver, seconds);
    }
}

void LaneTraffic::Look(LaneDriver& driver) {
    driver.nextLook = kLookInterval;
    // The claim comes first, because the stop line below limits the room unless the next lane is
    // claimed.
    UpdateClaim(driver);

    driver.allowedSpeed = driver.crashed ? 0 : CruisingSpeed(driver);
    driver.room = std::min(RoomBehindTraffic(driver), RoomBeforePlayer(driver));
    const Lane& lane = LaneOf(driver.lanes[0]);
    if (!lane.IsConnector() && driver.claim != driver.lanes[1]) {
        driver.room = std::min(driver.room, ToStopLine(driver) - kLineGap);
    }

    if (lane.IsConnector()) {
        driver.blinker = lane.turn;
    } else {
        driver.blinker = ToStopLine(driver) < kBlinkerReach ? LaneOf(driver.lanes[1]).turn : Turn::Straight;
    }
}

// Slowing towards the allowed speed is capped at twice the calm braking, 6.4 metres a second
// squared; slowing for lack of room has no cap.
void LaneTraffic::Move(LaneDriver& driver, float seconds) {
    // Braking is as hard as it has to be: whatever the player does, a car never rolls on into the room it lacks.
    const float wanted =
        std::min(ApproachSpeed(driver.room), std::max(driver.allowedSpeed, driver.speed - 2 * kCalmBraking * seconds));
    driver.braking = wanted < driver.speed - 0.5f * seconds || wanted < 0.1f;
    driver.speed = std::min(wanted, driver.speed + kAcceleration * seconds);
    driver.standingTime = driver.speed < 0.1f ? driver.standingTime + seconds : 0;
    if (driver.standingTime == 0) driver.lastMoved = now;

    const float metres = std::min(driver.speed * seconds, std::max(driver.room, 0.0f));
    driver.footprint.velocity = driver.footprint.forward * driver.speed;
    if (metres <= 0) return;
    driver.room -= metres;
    driver.distance += metres;

    // What is left over carries on: 40.5 metres on a lane of 40 become 0.5 on the next. The lane
    // just left is remembered for the rear axle, and the loop copes with lanes shorter than a
    // step.
    while (driver.distance > LaneOf(driver.lanes[0]).Length()) {
        driver.distance -= LaneOf(driver.lanes[0]).Length();
        driver.previousLane = driver.lanes[0];
        driver.lanes = {driver.lanes[1], driver.lanes[2], ChooseSuccessor(driver.lanes[2])};
        driver.hasStopped = false;
    }
    UpdatePose(driver);
}

void LaneTraffic::UpdatePose(LaneDriver& driver) const {
    // Both axles stay on the lane, which is what makes a turn look driven.
    const float halfWheelbase = driver.Length() * 0.3f;
    const Vec3 front = PointAhead(driver, halfWheelbase);
    const Vec3 back = PointAhead(driver, -halfWheelbase);
    driver.footprint.centre = (front + back) / 2.0f;
    driver.footprint.forward = Normalized(front - back);
}

Vec3 LaneTraffic::PointAhead(const LaneDriver& driver, float metres) const {
    float distance = driver.distance + metres;
    // The rear axle may still be on the lane before: 1.5 metres back from distance 1 is half a
    // metre before that lane's end.
    if (distance < 0 && driver.previousLane != kNoId) {
        const Lane& previous = LaneOf(driver.previousLane);
        return previous.path.PointAt(previous.Length() + distance);
    }
    size_t index = 0;
    while (index + 1 < driver.lanes.size() && distance > LaneOf(driver.lanes[index]).Length()) {
        distance -= LaneOf(driver.lanes[index++]).Length();
    }
    return LaneOf(driver.lanes[index]).path.PointAt(distance);
}

float LaneTraffic::CruisingSpeed(const LaneDriver& driver) const {
    const Lane& lane = LaneOf(driver.lanes[0]);
    const float onward = ApproachSpeed(lane.Length() - driver.distance, LaneSpeed(LaneOf(driver.lanes[1])));
    return std::min(LaneSpeed(lane) * driver.pace, onward);
}

std::optional<float> LaneTraffic::Lead(const LaneDriver& driver, const LaneDriver& other) const {
    const Lane& theirs = LaneOf(other.lanes[0]);
    // Distance from the driver to the start of the lane in hand, negative for its own. From 30 on
    // a lane of 80, the next starts at 50, and a car 5 metres into it leads by 55.
    float start = -driver.distance;
    for (int id : driver.lanes) {
        const Lane& lane = LaneOf(id);
        // Connectors from one lane overlap at first, so a car on the sibling counts as ahead until
        // its middle is 16 metres along.
        const bool sharesFork = lane.IsConnector() && theirs.IsConnector() && other.distance < kForkLength &&
                                lane.predecessors[0] == theirs.predecessors[0];
        if ((id == theirs.id || sharesFork) && start + other.distance > 0) return start + other.distance;
        // A car that has come through the meeting point of another connector into the same lane is ahead, by what
        // it lacks of the end.
        if (IsMerge(lane, theirs)) {
            const auto merge = std::ranges::find(lane.conflicts, theirs.id, &LaneConflict::lane);
            // When this connector is 20 metres long and starts 10 ahead, and the other car is 6
            // short of its own end, it leads by 24.
            const float ahead = start + lane.Length() - (theirs.Length() - other.distance);
            if (merge != lane.conflicts.end() && other.distance + other.Length() / 2 > merge->otherDistance &&
                ahead > 0)
                return ahead;
        }
        start += lane.Length();
    }
    return std::nullopt;
}

float LaneTraffic::RoomBehindTraffic(const LaneDriver& driver) const {
    float room = kOpenRoad;
    for (const LaneDriver* other : drivers) {
        const std::optional<float> lead = other == &driver ? std::nullopt : Lead(driver, *other);
        if (!lead) continue;
        const float gap = *lead - (driver.Length() + other->Length()) / 2 - kQueueGap;
        // A moving leader needs road to stop as well, so half of that is added, at most the gap
        // itself. A gap of 20 behind a car at 8 metres a second gives 25.
        room = std::min(room, gap + std::min(gap, StoppingDistance(other->speed) / 2));
    }
    return room;
}

float LaneTraffic::RoomBeforePlayer(const LaneDriver& driver) const {
    if (!player) return kOpenRoad;
    const float reach = StoppingDistance(driver.speed) + kPlayerGap + 6;
    if (glm::distance(player->centre, driver.footprint.centre) > reach + 30) return kOpenRoad;

    // A player who cuts across counts where the car is about to be; one who follows or keeps pace does not.
    const bool sameWay = glm::dot(Normalized(player->velocity), driver.footprint.forward) > 0.8f;
    Footprint soon = *player;
    if (!sameWay) soon.centre += player->velocity * 0.7f;

    const float margin = driver.footprint.size.x / 2 + 0.4f;
    for (float ahead = 0; ahead < reach; ahead += 1) {
        const Vec3 point = PointAhead(driver, driver.Length() / 2 + ahead);
        // The way is probed each metre from the front bumper. A hit at 14 metres leaves 8; one
        // nearer than 6 gives negative room, which Move treats as none.
        if (player->Covers(point, margin) || soon.Covers(point, margin)) return ahead - kPlayerGap;
    }
    return kOpenRoad;
}
