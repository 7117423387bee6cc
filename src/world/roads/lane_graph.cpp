/*
 * Builds the directed graph that traffic drives on. LayLanes lays the road lanes and hands them to
 * the junctions' arms, ConnectLanes joins incoming to outgoing lanes by connectors, and
 * FindConflicts compares the connectors of each junction and settles which one waits. They must
 * run in that order, with the arms' controls assigned before connecting, since connectors copy
 * them. A lane's id is its index in the network's list, so lanes may only be appended.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "world/roads/network_steps.h"
#include "world/roads/road_network.h"

namespace {

constexpr float kSharpestTurn = 135;  // Degrees.
constexpr float kGentlestTurn = 35;   // Degrees; anything less is straight on.
constexpr float kConflictGap = 3;     // Metres between two lanes' middles.

/// How far short of the mouth a road's lanes end.
float LaneMargin(const RoadNetwork& network, const Road& road, int junction) {
    const JunctionControl control = network.junctions[junction].control;
    // Ring roads and merges have no line to wait at, so their lanes run right up to the mouth.
    if (road.profile.kind == RoadKind::Ring || control == JunctionControl::Merge) return 0;
    return control == JunctionControl::Roundabout ? 1 : JunctionArm::kStopLine;
}

std::vector<int> LayCarriageway(RoadNetwork& network, const Road& road, bool forward) {
    const float from = LaneMargin(network, road, road.from);
    const float to = road.centre.Length() - LaneMargin(network, road, road.to);
    std::vector<int> ids;
    for (int index = 0; index < road.profile.lanes; ++index) {
        const float offset = road.profile.LaneOffset(index);
        Lane lane;
        lane.id = static_cast<int>(network.lanes.size());
        // Both margins are measured along the centre line, so the backward lane is cut from the
        // other side of it and then turned round. A road of 100 m with stop lines at both ends
        // gets lanes from 5 to 95 m.
        lane.path = forward ? road.centre.Section(from, to, offset) : road.centre.Section(from, to, -offset).Reversed();
        lane.width = road.profile.laneWidth;
        lane.speedLimit = road.profile.speedLimit;
        lane.road = road.id;
        lane.forward = forward;
        lane.index = index;
        // Lanes of one carriageway get consecutive ids from the kerb inwards, so neighbours are
        // one id apart, even before the left one has been added.
        lane.right = index > 0 ? lane.id - 1 : kNoId;
        lane.left = index + 1 < road.profile.lanes ? lane.id + 1 : kNoId;
        ids.push_back(lane.id);
        network.lanes.push_back(std::move(lane));
    }
    return ids;
}

/// What it is called to leave by `exit` after arriving by `entry`; none where that is not allowed.
std::optional<Turn> TurnBetween(const RoadNetwork& network, const JunctionArm& entry, const JunctionArm& exit) {
    // Arms are told apart by address, so both must be references into the junction's own list; a
    // copy would allow turning back. Empty lists are the closed ends of one-way roads.
    if (&entry == &exit || entry.lanesIn.empty() || exit.lanesOut.empty()) return std::nullopt;
    // The entry's mouth faces outwards, so it is negated to give the direction of arrival. Right
    // turns are positive.
    const float angle = curves::TurnAngle(-entry.mouth.forward, exit.mouth.forward);
    if (std::abs(angle) > kSharpestTurn) return std::nullopt;

    const RoadKind from = network.roads[entry.road].profile.kind;
    const RoadKind to = network.roads[exit.road].profile.kind;
    // Following the ring counts as straight on however sharply it bends, and leaving it is a right
    // turn however gentle. A ramp off a highway is likewise a right turn even below 35 degrees.
    if (from == RoadKind::Ring) return to == RoadKind::Ring ? Turn::Straight : Turn::Right;
    if (from == RoadKind::Highway && to == RoadKind::Ramp) return Turn::Right;
    if (std::abs(angle) < kGentlestTurn) return Turn::Straight;
    return angle > 0 ? Turn::Right : Turn::Left;
}

/// Runs straight to the mouth, bends inside the junction and runs straight out again.
Path ConnectorPath(const Lane& from, const JunctionArm& entry, const Lane& to, const JunctionArm& exit) {
    const auto atMouth = [](const JunctionArm& arm, Vec3 laneEnd) {
        // Moves the mouth sideways until it lies in line with the lane, so that the bend starts
        // and ends in the lane's middle.
        return arm.mouth.Shifted(glm::dot(laneEnd - arm.mouth.position, arm.mouth.Right()));
    };
    const Vec3 start = from.path.Points().back();
    const Vec3 end = to.path.Points().front();
    std::vector<Vec3> points = curves::Blend(atMouth(entry, start).Reversed(), atMouth(exit, end));
    points.insert(points.begin(), start);
    points.push_back(end);
    return Path{points};
}

void AddConnector(RoadNetwork& network, Junction& junction, int fromId, int toId, int exitArm, Turn turn, bool wide) {
    Lane& from = network.lanes[fromId];
    Lane& to = network.lanes[toId];
    Lane lane;
    lane.id = static_cast<int>(network.lanes.size());
    lane.path = ConnectorPath(from, junction.arms[from.arm], to, junction.arms[exitArm]);
    lane.width = std::min(from.width, to.width);
    lane.speedLimit = std::min(from.speedLimit, to.speedLimit);
    lane.predecessors = {fromId};
    lane.successors = {toId};
    lane.junction = junction.id;
    lane.arm = from.arm;
    lane.control = from.control;
    lane.exitArm = exitArm;
    lane.turn = turn;
    lane.swingsWide = wide;
    from.successors.push_back(lane.id);
    to.predecessors.push_back(lane.id);
    junction.connectors.push_back(lane.id);
    // Comes last because appending may move the whole list, after which `from` and `to` would
    // refer to freed memory.
    network.lanes.push_back(std::move(lane));
}

/// Turns leave from the nearest lane into every lane of the next road.
void ConnectTurn(RoadNetwork& network, Junction& junction, const JunctionArm& entry, int exitArm, Turn turn) {
    const std::vector<int>& targets = junction.arms[exitArm].lanesOut;
    // Lanes are listed from the kerb, so a right turn starts in the first and a left turn in the
    // last. With two lanes to turn into there are two connectors, and the one to the further lane
    // swings wide.
    const int source = turn == Turn::Right ? entry.lanesIn.front() : entry.lanesIn.back();
    const int nearest = turn == Turn::Right ? targets.front() : targets.back();
    for (int target : targets) AddConnector(network, junction, source, target, exitArm, turn, target != nearest);
}

/// Going straight keeps the lane. A lane that the next road lacks merges only when it has no turn to take.
void ConnectStraight(RoadNetwork& network, Junction& junction, const JunctionArm& entry, int exitArm) {
    const std::vector<int>& sources = entry.lanesIn;
    const std::vector<int>& targets = junction.arms[exitArm].lanesOut;
    // Elsewhere the longer list decides, so that no lane on either side is left out unless it is
    // skipped below. At a merge the surplus lanes stay unconnected here.
    const size_t count = junction.control == JunctionControl::Merge ? std::min(sources.size(), targets.size())
                                                                    : std::max(sources.size(), targets.size());
    for (size_t i = 0; i < count; ++i) {
        const int source = sources[std::min(i, sources.size() - 1)];
        // From two lanes into one, the second lane is joined to that one only if it has no
        // connector yet. From one lane into two, the single lane leads into both, and the second
        // connector swings wide.
        if (i >= targets.size() && !network.lanes[source].successors.empty()) continue;
        const int target = targets[std::min(i, targets.size() - 1)];
        AddConnector(network, junction, source, target, exitArm, Turn::Straight, i >= sources.size());
    }
}

void ConnectArm(RoadNetwork& network, Junction& junction, const JunctionArm& entry) {
    // Turns go first because ConnectStraight looks at the connectors a lane already has.
    for (Turn turn : {Turn::Right, Turn::Left, Turn::Straight}) {
        for (int exit = 0; exit < std::ssize(junction.arms); ++exit) {
            if (TurnBetween(network, entry, junction.arms[exit]) != turn) continue;
            if (turn == Turn::Straight) {
                ConnectStraight(network, junction, entry, exit);
            } else {
                ConnectTurn(network, junction, entry, exit, turn);
            }
        }
    }
}

/// The distance along `lane` at which it first comes near `other`.
std::optional<float> FirstContact(const Lane& lane, const Lane& other) {
    // Samples every metre and once more past the end, which counts as the end: a lane of 12.4 m is
    // tried at 0 to 12 and then at 12.4.
    for (float distance = 0; distance < lane.Length() + 1; ++distance) {
        if (other.path.Project(lane.path.PointAt(distance)).gap < kConflictGap)
            return std::min(distance, lane.Length());
    }
    return std::nullopt;
}

/// Of two conflicting connectors, the one with the greater value gives way.
auto Deference(const Lane& lane) {
    const bool minor = lane.control == ArmControl::Stop || lane.control == ArmControl::Yield;
    // Compared from left to right, so a minor arm going straight waits even for a left turn from
    // the major road. The id comes last and differs for any two lanes, so there is never a tie.
    return std::tuple{minor, lane.turn == Turn::Left, lane.swingsWide, lane.turn == Turn::Right, lane.id};
}

}  // namespace

void network_steps::LayLanes(RoadNetwork& network) {
    for (Road& road : network.roads) {
        road.forwardLanes = LayCarriageway(network, road, true);
        if (road.profile.oneWay) continue;
        road.backwardLanes = LayCarriageway(network, road, false);
        // The last lane of each carriageway is the innermost, so these two face each other across
        // the centre line.
        network.lanes[road.forwardLanes.back()].oncoming = road.backwardLanes.back();
        network.lanes[road.backwardLanes.back()].oncoming = road.forwardLanes.back();
    }
    for (Junction& junction : network.junctions) {
        for (int index = 0; index < std::ssize(junction.arms); ++index) {
            JunctionArm& arm = junction.arms[index];
            const Road& road = network.roads[arm.road];
            // Forward lanes lead away from the junction where the road starts and arrive where it
            // ends. A one-way road leaves one of the two lists empty.
            arm.lanesOut = arm.atRoadStart ? road.forwardLanes : road.backwardLanes;
            arm.lanesIn = arm.atRoadStart ? road.backwardLanes : road.forwardLanes;
            for (int id : arm.lanesIn) {
                network.lanes[id].junction = junction.id;
                network.lanes[id].arm = index;
            }
        }
    }
}

void network_steps::ConnectLanes(RoadNetwork& network) {
    for (Junction& junction : network.junctions) {
        for (const JunctionArm& entry : junction.arms) ConnectArm(network, junction, entry);
    }
}

void network_steps::FindConflicts(RoadNetwork& network) {
    for (const Junction& junction : network.junctions) {
        for (int firstId : junction.connectors) {
            for (int secondId : junction.connectors) {
                Lane& first = network.lanes[firstId];
                Lane& second = network.lanes[secondId];
                // Takes each pair once, with the lower id first. Connectors out of the same lane
                // are left out, as their cars follow one another.
                if (secondId <= firstId || first.predecessors == second.predecessors) continue;
                const std::optional<float> onFirst = FirstContact(first, second);
                if (!onFirst) continue;
                // Sampling from the other side can miss a contact that is only just near enough,
                // so the point nearest to the first contact then stands in.
                const float onSecond =
                    FirstContact(second, first).value_or(second.path.Project(first.path.PointAt(*onFirst)).distance);
                // Both entries are filled from this one comparison, so one lane waits and the
                // other does not.
                const bool firstWaits = Deference(first) > Deference(second);
                first.conflicts.push_back({secondId, *onFirst, onSecond, firstWaits});
                second.conflicts.push_back({firstId, onSecond, *onFirst, !firstWaits});
            }
        }
    }
}
