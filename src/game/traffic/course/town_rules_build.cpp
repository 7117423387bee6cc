/*
 * Turns one planned rule into trigger volumes and the components on them. Build picks a builder by
 * kind: rules tied to a road lane are measured along it through a LaneStage, while a turn is laid
 * out from the arms of its junction. Stops, yields and one-way zones are placed back from the
 * lane's end and ignore the rule's stretch.
 */
#include "engine/physics/collider.h"
#include "game/traffic/course/lane_stage.h"
#include "game/traffic/course/town_rules.h"
#include "game/traffic/zones/blinker_zones.h"
#include "game/traffic/zones/lane_zones.h"
#include "game/traffic/zones/signal_zones.h"
#include "game/traffic/zones/speed_zones.h"

namespace town_rules {
namespace {

constexpr float kGateDepth = 3;  // Metres.
constexpr float kHeight = 3;     // Metres.

void BuildSpeedLimit(const LaneStage& stage, Stretch along) {
    const Band across{stage.Carriageway().left + 0.5f, stage.Strip().right};
    stage.AddZone<SpeedLimits>("Speed limit", along, across).speedLimit = EnforcedLimit(stage.lane.speedLimit);
}

void BuildDoubleLine(const LaneStage& stage, Stretch along) {
    // A wheel on the line is let off; half a car over it is not.
    stage.AddZone<DoubleLine>("Double line", along, stage.Oncoming().Inset(0.9f));
}

void BuildStop(const LaneStage& stage, bool yields) {
    const float line = stage.lane.Length();
    Object& assembly = stage.root.AddChild(yields ? "Yield" : "Stop");
    // On a lane of 80 metres the approach covers 68 to 82 for a stop and 64 to 82 for a yield; the
    // stop line's volume takes over at 82.
    StopSign& sign =
        stage.AddZone<StopSign>("Approach", {line - (yields ? 16 : 12), line + 2}, stage.Carriageway(), &assembly);
    sign.isYieldStopSign = yields;

    // Set in from the middle of the road, which a long vehicle swings over as it turns in.
    const Band across{stage.Carriageway().left + 1.4f, stage.Strip().right};
    Object& stopLine = stage.Volume("Stop line", {line + 2, line + 2.5f}, across, &assembly);
    stopLine.Add<OneWay>().isStopSign = true;
    stopLine.Add<CorrectEntryForStop>().myStop = sign;
    sign.myChild = stopLine;
}

void BuildWrongWay(const LaneStage& stage) {
    const float end = stage.lane.Length();
    // The two volumes overlap, and the order in which they are met tells the directions apart. On
    // a lane of 100 metres this one covers 92 to 97 and the right way 80 to 94: traffic along the
    // lane meets the right way first, a car coming out of the junction meets this one.
    Object& zone = stage.Volume("One way", {end - 8, end - 3}, stage.WholeRoad());
    zone.Add<OneWay>();
    stage.AddZone<OneWay>("Right way", {end - 20, end - 6}, stage.WholeRoad(), &zone).isTrigger = true;
}

Object& AddArmVolume(Object& area, std::string_view name, const JunctionArm& arm, Stretch fromMouth) {
    Object& volume = area.AddChild(name).SetPose({arm.mouth.position, LookRotation(arm.mouth.forward)});
    // The stretch runs along the mouth's forward, so a gate from -0.5 to 3 is a box 3.5 metres
    // long, centred 1.25 ahead of the mouth.
    AddTriggerBox(volume, {2 * arm.halfWidth, kHeight, fromMouth.to - fromMouth.from},
                  {0, kHeight / 2, (fromMouth.from + fromMouth.to) / 2});
    return volume;
}

void BuildTurn(Object& parent, const RoadNetwork& network, const Lane& connector) {
    const Junction& junction = network.junctions[connector.junction];
    Object& area = parent.AddChild("Turn");
    area.Add<BlinkerReward>();
    const auto addGate = [&](int index) -> TurnSubColliders& {
        const JunctionArm& arm = junction.arms[index];
        const float toMiddle = curves::MapDistance(arm.mouth.position, junction.position);
        AddArmVolume(area, "Part", arm, {-toMiddle, 0}).Add<ZonePart>();
        return AddArmVolume(area, "Gate", arm, {-0.5f, kGateDepth}).Add<TurnSubColliders>();
    };
    TurnSubColliders& entry = addGate(connector.arm);
    // The exit gate keeps the entry as its right side for a left turn, as its left side otherwise.
    // A straight way would be handled like a right turn, but PlanJunction plans no turn for one.
    TurnSubColliders& exit = addGate(connector.exitArm);
    (connector.turn == Turn::Left ? exit.rightSide : exit.leftSide) = entry;
}

}  // namespace

void Build(Object& parent, const RoadNetwork& network, const CoursePlan::TownRule& rule) {
    using Kind = CoursePlan::TownRule::Kind;
    // A lambda, so that a turn, whose lane is a connector, and a signal set up no stage.
    const auto stage = [&] { return LaneStage(parent, network, rule.lane); };
    switch (rule.kind) {
        case Kind::SpeedLimit: return BuildSpeedLimit(stage(), rule.stretch);
        case Kind::DoubleLine: return BuildDoubleLine(stage(), rule.stretch);
        case Kind::StopSign: return BuildStop(stage(), false);
        case Kind::YieldSign: return BuildStop(stage(), true);
        case Kind::WrongWay: return BuildWrongWay(stage());
        case Kind::Turn: return BuildTurn(parent, network, network.lanes[rule.lane]);
        case Kind::Signal: return;
    }
}

}  // namespace town_rules
