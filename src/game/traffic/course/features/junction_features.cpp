/*
 * Sets up junctions where one way out is forbidden or closed while the route takes another.
 * OtherExit finds the road that is not taken, StageOfExit wraps it in a stage of its own, and the
 * builders put zones or a barricade a few metres inside it. The feature table runs the same search
 * beforehand, and the builders rely on that, as they do not check for a missing exit.
 */
#include "engine/physics/collider.h"
#include "game/traffic/ai/ai_markers.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/zones/area_zones.h"
#include "game/traffic/zones/lane_zones.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

constexpr Stretch kJustInside{4, 6};  // Metres along the lane of an exit.

LaneStage StageOfExit(const FeatureBuilder& stage, std::optional<Turn> turn) {
    return {stage.root, stage.network, OtherExit(stage.network, stage.Connector(), turn)};
}

void RestrictTurn(const FeatureBuilder& stage, Turn turn) {
    const LaneStage forbidden = StageOfExit(stage, turn);
    OneWay& zone = forbidden.AddZone<OneWay>("Forbidden turn", kJustInside, forbidden.WholeRoad());
    // The fine starts switched off. The detector on the approach holds this zone's object and the
    // zone points back to the detector, so both links must be set.
    zone.Self().SetActive(false);

    TurnRestriction& detector = stage.AddZone<TurnRestriction>("Approach", stage.stretch, stage.Carriageway());
    detector.oneWay = zone.Self();
    zone.isTurnRestriction = true;
    zone.myTurnDetector = detector;

    const LaneStage taken(stage.root, stage.network, stage.Connector().successors.front());
    // This marks the road the route does take. It hangs under the detector's object, so the two
    // are switched and removed together.
    taken.AddZone<TurnRestriction>("Exit", kJustInside, taken.WholeRoad(), &detector.Self()).isExitArea = true;
}

}  // namespace

int OtherExit(const RoadNetwork& network, const Lane& connector, std::optional<Turn> turn) {
    const Junction& junction = network.junctions[connector.junction];
    if (junction.control == JunctionControl::Merge || junction.control == JunctionControl::Roundabout) return kNoId;
    for (int id : junction.connectors) {
        const Lane& other = network.lanes[id];
        // Both the exit arm and the turn must differ. From an arm with ways left, straight and
        // right, a connector going straight on can match the left or the right one.
        const bool isOtherWay =
            other.arm == connector.arm && other.exitArm != connector.exitArm && other.turn != connector.turn;
        // Without a requested turn, value_or compares the turn with itself, so the first other way
        // in the junction's list wins.
        if (isOtherWay && other.turn == turn.value_or(other.turn)) return junction.arms[other.exitArm].lanesOut.front();
    }
    return kNoId;
}

void NoLeftTurn(FeatureBuilder& stage) {
    stage.Announce();
    RestrictTurn(stage, Turn::Left);
}

void NoRightTurn(FeatureBuilder& stage) {
    stage.Announce();
    RestrictTurn(stage, Turn::Right);
}

void TurnOnly(FeatureBuilder& stage) {
    // The feature table admits only connectors that do not go straight on, so whatever is not a
    // left turn gets the right-turn face.
    stage.Announce({stage.Connector().turn == Turn::Left ? "TurnLeftOnly" : "TurnRightOnly"});
    stage.PaintWords("Road.TurnOnly", stage.stretch.from - 14, stage.OwnLane());
    const LaneStage ahead = StageOfExit(stage, Turn::Straight);
    ahead.AddZone<OneWay>("Straight on", kJustInside, ahead.WholeRoad()).isTurnOnlyLane = true;
}

void RoadClosed(FeatureBuilder& stage) {
    stage.Announce({"Detour"});
    const LaneStage closed = StageOfExit(stage, std::nullopt);
    closed.CloseRoad();
    closed.ClearParking({0, 16}, closed.WholeRoad());

    const Band across = closed.WholeRoad().Inset(0.5f);
    Object& barricade = closed.Place("Barricade", kJustInside.to, across.Middle());
    hazard_props::BuildBarricade(barricade, across.Width());
    // The barricade stands at the middle of the band, so the negative offset brings the sign back
    // to the lane's own centre line: a middle of 2 gives -2, which is offset 0.
    signs::AddFace(barricade, {-across.Middle(), 2.2f, -0.1f}, "RoadClosed", 2.2f);
    barricade.tag = "Info";
    barricade.Add<BoxCollider>(Vec3(across.Width(), 1.5f, 0.4f), Vec3(0, 0.75f, 0));
    barricade.Add<infotextcolliderScript>();

    // For a car of the town's traffic that was already on its way in.
    Object& backstop = closed.Volume("Backstop", {0, 1}, closed.Carriageway());
    // It covers the first metre of the exit, well ahead of the barricade at 6 m.
    backstop.Add<AICarFollowSigns>();
    stage.root.Add<SignManager>().stopCollider = backstop;
}

}  // namespace features
