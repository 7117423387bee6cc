/*
 * Builds the course features that rule which part of the road's width a car may use. They take
 * bands from the stage, measured from the middle of the route's lane, and lay a zone over the band
 * in question, usually narrowed so that a slight drift is forgiven. The zone's type and the flag
 * set on it carry the rule.
 */
#include "game/traffic/course/features/features.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/zones/lane_zones.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

constexpr float kLeeway = 0.9f;  // Metres by which a car may stray over a line.

OneWay& ForbidOncomingLane(const FeatureBuilder& stage) {
    return stage.AddZone<OneWay>("Oncoming lane", stage.stretch, stage.Oncoming().Inset(kLeeway));
}

// Takes the lane to the left if there is one, else the place of one to the right, so it suits
// roads with two lanes this way. With lanes of 3.5 m and one to the left, the band is {-5.25,
// -1.75}.
Band NeighbourLane(const FeatureBuilder& stage) {
    const float shift = stage.lane.left != kNoId ? -stage.lane.width : stage.lane.width;
    return {stage.OwnLane().left + shift, stage.OwnLane().right + shift};
}

void PaintLineToNeighbour(const FeatureBuilder& stage) {
    // Offset 0 is the middle of the own lane, so half the neighbour's middle is the border between
    // them: -3.5 / 2 = -1.75.
    const float line = NeighbourLane(stage).Middle() / 2;
    for (float side : {-0.2f, 0.2f}) stage.PaintLine(stage.stretch, line + side, road_paint::kWhite);
}

}  // namespace

void DoNotPass(FeatureBuilder& stage) {
    stage.Announce();
    stage.PaintLine(stage.stretch, stage.Carriageway().left + 0.3f, road_paint::kYellow);
    ForbidOncomingLane(stage).isDoNotPass = true;
    SlowVanAhead(stage);
}

void CentreLane(FeatureBuilder& stage) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    const Band centre = stage.Median().Inset(kLeeway);
    // Just the two ends are guarded: on a stretch of 60 m, the 36 m between them stay open.
    stage.AddZone<OneWay>("Centre lane", {from, from + 12}, centre).isCenterOnlyLane = true;
    stage.AddZone<OneWay>("Centre lane", {to - 12, to}, centre).isCentralLane = true;
    stage.PaintWords("Road.TurnOnly", from + 6, stage.Median());
}

void KeepRight(FeatureBuilder& stage) {
    const auto [from, to] = stage.stretch;
    Object& island = stage.Place("Island", (from + to) / 2, stage.Carriageway().left);
    hazard_props::BuildIsland(island, to - from);
    // The post stands at the near end of the island itself, in place of the roadside sign that
    // Announce would set.
    signs::AddPost(stage.root, stage.PoseAt(from + 1, stage.Carriageway().left), {"KeepRight"});
    ForbidOncomingLane(stage).keepRight = true;
    stage.Ask(RoadDemand::Kind::KeepOffset, stage.stretch, 0.3f);
}

void StayInLane(FeatureBuilder& stage) {
    stage.Announce();
    PaintLineToNeighbour(stage);
    // Only the line itself is guarded, so that it is as good to keep to the other lane.
    const float line = NeighbourLane(stage).Middle() / 2;
    stage.AddZone<DoubleLine>("Lane line", stage.stretch, {line - 0.05f, line + 0.05f}).isStayInLane = true;
}

void Shoulder(FeatureBuilder& stage) {
    stage.Announce();
    stage.PaintHatch(stage.stretch, stage.Strip().Inset(0.4f), road_paint::kWhite);
    const Band shoulder{stage.Strip().left + kLeeway, stage.Strip().right};
    stage.AddZone<DoubleLine>("Shoulder", stage.stretch, shoulder).isDontDriveOnShoulder = true;
}

void Divider(FeatureBuilder& stage) {
    stage.Announce();
    // Needs a median wider than 1 m, or the inset would put the band's left edge beyond its right.
    DoubleLine& zone = stage.AddZone<DoubleLine>("Divider", stage.stretch, stage.Median().Inset(0.5f));
    zone.isDividerSign = true;
    zone.isDividerSign2 = true;
}

void CarpoolLane(FeatureBuilder& stage) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    const Band carpool = NeighbourLane(stage);
    PaintLineToNeighbour(stage);
    stage.Paint(stage.stretch, carpool.Inset(0.5f), Color::Hex(0x3d6fb0));
    for (float at : {from + 4, to - 8}) stage.PaintWords("Road.Carpool", at, carpool.Inset(0.5f));
    // A strip 0.2 m long near the end of the lane, so what counts is being in the lane there.
    stage.AddZone<HOVL>("Carpool lane", {to - 4, to - 3.8f}, carpool.Inset(kLeeway));
}

void NoUTurn(FeatureBuilder& stage) {
    stage.Announce();
    OneWay& zone = ForbidOncomingLane(stage);
    zone.isNoUTurn = true;
    // Ends exactly where the oncoming zone begins, 0.9 m into that side, so a car that turns
    // across meets the two zones one after the other without a gap.
    const Band farSide{stage.WholeRoad().left, stage.Oncoming().left + kLeeway};
    stage.AddZone<UTurn>("Turning round", stage.stretch, farSide);
}

void WrongSideOfRoad(FeatureBuilder& stage) {
    stage.Announce();
    stage.AddZone<WrongSide>("Wrong side", stage.stretch, stage.Oncoming().Inset(kLeeway)).msg =
        "Notification.WrongSide.Text";
}

}  // namespace features
