/*
 * Gives junctions their shape and decides who waits at them. Shaping gathers the road ends at each
 * junction as arms in clockwise order, cuts the roads back until the rounded corners fit, and then
 * takes the mouths anew from the shortened roads to lay the kerbs. Priorities are a separate step,
 * which needs the arms' incoming lanes to be known and passes each arm's control on to them.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "world/roads/network_steps.h"
#include "world/roads/road_network.h"

namespace {

constexpr float kCornerRadius = 8;   // Metres: a bus keeps its rear wheels off the kerb.
constexpr float kGoreRadius = 1.5f;  // Metres, where a ramp leaves at a sharp angle.
constexpr float kLeastSetback = 6;   // Metres from the junction's middle to a mouth.
constexpr float kLeastRoadLength = 12;

/// The pose on the arm's road `distance` metres from the junction's end of it, facing outwards.
PathPose Outwards(const Road& road, const JunctionArm& arm, float distance) {
    if (arm.atRoadStart) return road.centre.PoseAt(distance);
    return road.centre.PoseAt(road.centre.Length() - distance).Reversed();
}

/// How far out an arm must begin to leave room for the rounded corner it shares with a neighbour.
float SetbackFor(const JunctionArm& arm, const JunctionArm& neighbour, float degrees) {
    // Kerbs this nearly in line need no corner, and the sine below would be close to zero, or
    // negative beyond 180 degrees.
    if (degrees > 165) return kLeastSetback;
    const float angle = glm::radians(degrees);
    // The distance out along the arm at which the two kerb lines cross. At a right angle it is
    // simply the neighbour's half width.
    const float kerbsMeet = (neighbour.halfWidth + arm.halfWidth * std::cos(angle)) / std::sin(angle);
    // The curve starts radius / tan(angle / 2) beyond that crossing. A neighbour of half width 5
    // at a right angle thus needs 5 + 8 = 13 m. At 45 degrees a radius of 8 would add 19 m, while
    // the small one adds less than 4.
    return kerbsMeet + (degrees < 50 ? kGoreRadius : kCornerRadius) / std::tan(angle / 2);
}

void CollectArms(RoadNetwork& network) {
    for (const Road& road : network.roads) {
        for (bool atStart : {true, false}) {
            JunctionArm arm;
            arm.road = road.id;
            arm.atRoadStart = atStart;
            // Taken at the uncut end, in the junction's middle; its heading serves to sort the
            // arms and measure the angles between them.
            arm.mouth = Outwards(road, arm, 0);
            arm.halfWidth = road.profile.HalfWidth();
            network.junctions[atStart ? road.from : road.to].arms.push_back(arm);
        }
    }
    for (Junction& junction : network.junctions) {
        if (junction.arms.size() < 2) throw std::runtime_error("junction " + junction.name + " is a dead end");
        // The order must not change after this: neighbours are found as the next index, and lanes
        // store the index of their arm.
        std::ranges::sort(junction.arms, {}, [](const JunctionArm& arm) { return arm.mouth.Yaw(); });
    }
}

void CutRoadsBack(RoadNetwork& network) {
    struct Setbacks {
        float start = kLeastSetback, end = kLeastSetback;
    };
    std::vector<Setbacks> setbacks(network.roads.size());
    const auto require = [&](const JunctionArm& arm, float metres) {
        float& setback = arm.atRoadStart ? setbacks[arm.road].start : setbacks[arm.road].end;
        // Each arm is asked for room twice, once for the corner on either side, and the greater
        // demand holds.
        setback = std::max(setback, metres);
    };
    for (const Junction& junction : network.junctions) {
        for (size_t i = 0; i < junction.arms.size(); ++i) {
            const JunctionArm& arm = junction.arms[i];
            const JunctionArm& next = junction.arms[(i + 1) % junction.arms.size()];
            // Adding 360 keeps the angle positive where the circle closes: from 350 degrees to 10
            // is 20.
            const float degrees = std::fmod(next.mouth.Yaw() - arm.mouth.Yaw() + 360, 360.0f);
            require(arm, SetbackFor(arm, next, degrees));
            require(next, SetbackFor(next, arm, degrees));
        }
    }
    for (Road& road : network.roads) {
        const float start = setbacks[road.id].start;
        const float end = road.centre.Length() - setbacks[road.id].end;
        // A road of 40 m with setbacks of 13 m at both ends keeps 14 m and passes; with 15 and 14
        // m it keeps 11 and is refused.
        if (end - start < kLeastRoadLength) throw std::runtime_error("a stretch of " + road.name + " is too short");
        road.centre = road.centre.Section(start, end);
    }
}

void RoundCorners(const RoadNetwork& network, Junction& junction) {
    // All the mouths are renewed before any corner is laid, since a corner also reads the mouth of
    // the next arm.
    for (JunctionArm& arm : junction.arms) arm.mouth = Outwards(network.roads[arm.road], arm, 0);
    for (size_t i = 0; i < junction.arms.size(); ++i) {
        JunctionArm& arm = junction.arms[i];
        const JunctionArm& next = junction.arms[(i + 1) % junction.arms.size()];
        arm.corner =
            Path{curves::Blend(arm.mouth.Shifted(arm.halfWidth).Reversed(), next.mouth.Shifted(-next.halfWidth))};
    }
}

/// The two arms that form the through road: the best-ranked pair, and of equals the straightest.
std::pair<size_t, size_t> MajorArms(const RoadNetwork& network, const Junction& junction) {
    std::pair<size_t, size_t> best{0, 1};
    float bestScore = -1;
    for (size_t a = 0; a < junction.arms.size(); ++a) {
        for (size_t b = a + 1; b < junction.arms.size(); ++b) {
            const Road& first = network.roads[junction.arms[a].road];
            const Road& second = network.roads[junction.arms[b].road];
            const float spread =
                std::abs(curves::TurnAngle(junction.arms[a].mouth.forward, junction.arms[b].mouth.forward));
            // The lesser kind of the two counts, by its place in the enum, so reordering RoadKind
            // changes who has priority.
            const float rank = static_cast<float>(std::min(first.profile.kind, second.profile.kind));
            // Opposite arms have a spread of 180. A pair at 170 degrees that ranks one higher and
            // shares a name scores 12 more for that and loses 10, so it wins.
            const float score = spread + 8 * rank + (first.name == second.name ? 4 : 0);
            if (score <= bestScore) continue;
            bestScore = score;
            best = {a, b};
        }
    }
    return best;
}

ArmControl ControlOfArm(JunctionControl control, bool major) {
    switch (control) {
        case JunctionControl::None: return ArmControl::Free;
        case JunctionControl::Signals: return ArmControl::Signal;
        case JunctionControl::AllWayStop: return ArmControl::Stop;
        case JunctionControl::Stop: return major ? ArmControl::Free : ArmControl::Stop;
        default: return major ? ArmControl::Free : ArmControl::Yield;
    }
}

}  // namespace

void network_steps::ShapeJunctions(RoadNetwork& network) {
    CollectArms(network);
    CutRoadsBack(network);
    for (Junction& junction : network.junctions) RoundCorners(network, junction);
}

void network_steps::AssignPriorities(RoadNetwork& network) {
    for (Junction& junction : network.junctions) {
        const auto [first, second] = MajorArms(network, junction);
        for (size_t i = 0; i < junction.arms.size(); ++i) {
            JunctionArm& arm = junction.arms[i];
            const RoadProfile& profile = network.roads[arm.road].profile;
            // On a roundabout the ring has priority however its arms lie.
            const bool major = junction.control == JunctionControl::Roundabout ? profile.kind == RoadKind::Ring
                                                                               : i == first || i == second;
            arm.control = ControlOfArm(junction.control, major);
            // The through road forms one phase, and all the other arms share the second.
            arm.signalPhase = major ? 0 : 1;
            arm.hasCrossing =
                profile.walkable && (arm.control == ArmControl::Signal || arm.control == ArmControl::Stop);
            // Connectors copy their control from the lane they start in, so this has to happen
            // before the lanes are connected.
            for (int id : arm.lanesIn) network.lanes[id].control = arm.control;
        }
    }
}
