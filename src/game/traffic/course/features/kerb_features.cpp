/*
 * Lays out kerbside bays where stopping is forbidden, timed or reserved, along with the props that
 * bring them to life. The builders paint the strip first and then add a zone that, for the parking
 * bays, covers only its deeper part, so that cars driving past do not touch it. NoParking and
 * TowZone share ForbidParking, and Loading adds a forklift and a goods lift beyond its bay.
 */
#include "engine/physics/hinge.h"
#include "game/traffic/ai/ai_controller.h"
#include "game/traffic/ai/ai_markers.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/scenery/movers.h"
#include "game/traffic/scenery/scenery_switches.h"
#include "game/traffic/zones/area_zones.h"
#include "game/traffic/zones/scenery_triggers.h"
#include "game/traffic/zones/timed_zones.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

/// The part of the strip that only a car that has pulled in can touch.
Band DeepInStrip(const LaneStage& stage) {
    // The first metre next to the carriageway is left out: a strip from 3 to 5.5 gives a band from
    // 4 to 5.5.
    return {stage.Strip().left + 1, stage.Strip().right};
}

float MiddleOf(Stretch stretch) {
    return (stretch.from + stretch.to) / 2;
}

void ForbidParking(const FeatureBuilder& stage, std::string_view words) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    stage.Paint(stage.stretch, {stage.Strip().right - 0.45f, stage.Strip().right}, road_paint::kRed);
    stage.PaintHatch({from + 6, to}, stage.Strip().Inset(0.55f), road_paint::kRed);
    stage.PaintWords(words, from + 3, stage.Strip().Inset(0.3f));
    // The zone starts with the hatching and stops 2 m before the end. A stretch from 100 to 120
    // gives 106 to 118, after the words at 103.
    stage.AddZone<NoParkingLane>("No parking", {from + 6, to - 2}, DeepInStrip(stage));
}

/// It shuttles round an oval in the strip.
void AddForklift(const FeatureBuilder& stage, Stretch run) {
    constexpr int kPoints = 16;
    std::vector<Vec3> oval;
    // The end is included, so 17 points are made and the last repeats the first, which closes the
    // oval.
    for (int point = 0; point <= kPoints; ++point) {
        const float angle = 2 * kPi * static_cast<float>(point) / kPoints;
        const float along = MiddleOf(run) + std::sin(angle) * (run.to - run.from) / 2;
        oval.push_back(stage.PoseAt(along, stage.Strip().Middle() + 0.3f + std::cos(angle) * 0.6f).position);
    }
    Object& forklift = stage.root.AddChild("Forklift").SetPosition(oval.front());
    forklift.Add<ForkliftBehaviour>();
    forklift.Add<CurveMover>().path = Path(oval);
    AIController& driver = forklift.Add<AIController>();
    driver.time = 10;
    driver.differenceFactor = 1.5f;
    driver.wheels = hazard_props::BuildForklift(forklift);
}

void AddGoodsLift(const FeatureBuilder& stage, float distance) {
    Object& shaft = stage.Place("Goods lift", distance, stage.WholeRoad().right + 1.4f);
    Object& platform = shaft.AddChild("Platform");
    hazard_props::BuildLift(shaft, platform);
    AddTriggerBox(platform, {1.4f, 0.4f, 1.4f}, {0, 0.3f, 0});
    platform.Add<MovingPlatform>();

    WaypointMotion& motion = platform.Add<WaypointMotion>();
    // The waypoints are children of the shaft and not of the platform. Otherwise they would rise
    // with the platform and it could not reach them.
    motion.waypoints = {shaft.AddChild("Down"), shaft.AddChild("Up", kUp * 1.3f)};
    motion.motionType = WaypointMotion::MotionType::PingPong;
    motion.speed = 0.4f;
    motion.shouldLoop = true;
}

}  // namespace

void NoParking(FeatureBuilder& stage) {
    ForbidParking(stage, "Road.NoParking");
}

void FireHouse(FeatureBuilder& stage) {
    stage.Announce();
    const float middle = MiddleOf(stage.stretch);
    // The exit is 10 m long whatever the length of the stretch, which the table gives as 0 for
    // this site.
    const Stretch exit{middle - 5, middle + 5};
    const Band across{stage.Carriageway().left, stage.Strip().right};
    stage.PaintHatch(exit, across.Inset(0.3f), road_paint::kRed);
    stage.PaintWords("Road.KeepClear", exit.from - 3, stage.OwnLane());
    // The zone is a metre shorter at each end than the hatching, so a car that just overlaps the
    // paint does not touch it. The demand below covers the full 10 m.
    stage.AddZone<FireHouse_Trigger>("Fire house exit", {exit.from + 1, exit.to - 1}, across);
    stage.Ask(RoadDemand::Kind::NoStopping, exit);
    stage.ClearParking(exit, stage.Strip());
    stage.CloseCarriageway();
}

void Loading(FeatureBuilder& stage) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    stage.PaintHatch({from + 6, from + 16}, stage.Strip().Inset(0.4f), road_paint::kYellow);
    stage.PaintWords("Road.Loading", from + 3, stage.Strip().Inset(0.3f), road_paint::kYellow);
    LoadingZone& zone = stage.AddZone<LoadingZone>("Loading zone", {from + 2, from + 16}, DeepInStrip(stage));
    // The sensor sits on the zone's own object, so the timer starts when a car enters that same
    // area.
    zone.Self().Add<CarSensor>().entered.Bind(zone, [&zone] { zone.startTimer = true; });
    AddForklift(stage, {from + 18, to - 2});
    AddGoodsLift(stage, to - 4);
}

void Restricted(FeatureBuilder& stage) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    stage.Paint(stage.stretch, stage.Strip().Inset(0.3f), Color::Hex(0x3d6fb0));
    stage.PaintWords("Road.Reserved", from + 3, stage.Strip().Inset(0.4f));

    Object& tape = stage.Place("Tape", from + 7, stage.Strip().Middle());
    hazard_props::BuildTape(tape, stage.Strip().Width() - 0.6f);
    AddTriggerBox(tape, {1, 1, 0.2f}, {0.5f, 0.5f, 0});
    tape.Add<DisableOnTOuch>();

    Object& fence = stage.Place("Fence", to, stage.Strip().Middle() + 0.2f);
    hazard_props::BuildBarricade(fence, 2.2f);
    fence.tag = "Info";
    // The box is centred at half its height, so that it stands on the ground.
    fence.Add<BoxCollider>(Vec3(2.2f, 1.5f, 0.4f), Vec3(0, 0.75f, 0));
    fence.Add<RestrictedArea>();
    // This zone starts a metre before the tape, so a car that reaches the tape is already inside
    // it.
    stage.AddZone<RestrictedArea>("Reserved bay", {from + 6, to - 2}, DeepInStrip(stage)).msg =
        "Notification.AuthorizedOnly.Text";

    // For a service vehicle the cone that holds the space is lifted on to the pavement.
    Object& cone = stage.Place("Cone", from + 11, stage.Strip().Middle());
    hazard_props::BuildCone(cone);
    // The check lies 20 m before the stretch and 31 m before the cone, which leaves time to clear
    // the space before the vehicle arrives.
    auto& check = stage.AddZone<AuthorizedVehicle_Check>("Permit check", {from - 20, from - 19}, stage.Carriageway());
    check.parkingSpot = cone;
    // The new spot is at the same distance along the road as the cone, so it moves only sideways
    // and up by the height of the kerb.
    check.parkingSpotPosition =
        stage.PoseAt(from + 11, stage.WholeRoad().right + 0.6f).position + kUp * RoadNetwork::kKerbHeight;
}

void TowZone(FeatureBuilder& stage) {
    ForbidParking(stage, "Road.TowAway");
    // A light dolly waits at the end of the zone for whoever pulls in.
    Object& dolly = stage.Place("Tow dolly", stage.stretch.to - 2, stage.Strip().Middle() + 0.3f, 180);
    hazard_props::BuildTowDolly(dolly);
    Body& body = dolly.Add<Body>(40.0f);
    body.useGravity = false;
    body.drag = 1;
    // The dolly is turned by 180, so its local +z points back towards arriving cars. The box and
    // the hinge's anchor both sit 1.8 m out on that side, about 3.8 m before the end of the
    // stretch and so inside the no-parking zone.
    AddTriggerBox(dolly, {0.6f, 0.8f, 0.8f}, {0, 0.6f, 1.8f});
    dolly.Add<Hinge>().anchor = {0, 0.4f, 1.8f};
    dolly.Add<Tow_Trigger>();
}

}  // namespace features
