/*
 * Builds the features that set an upper limit, a least speed or both. A zone holds the enforced
 * figure, which is more lenient than the sign, while a demand asks the careful driver for the
 * signed speed or the feature's own minimum. Zones span the whole carriageway, so changing lanes
 * does not avoid them. Features with a minimum also close the carriageway, since slow traffic
 * ahead could make it impossible to keep.
 */
#include "engine/render/halo.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/walkers/walker_figures.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/traffic/zones/speed_zones.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

// Miles an hour.
constexpr int kSchoolLimit = 20;
// The floor for limits derived from the lane's own, and the limit on a wet road.
constexpr int kCautious = 15;
constexpr int kHighwayMinimum = 40;
constexpr int kTownMinimum = 10;
constexpr int kWalkingPace = 3;

constexpr float kFlashTime = 0.15f;  // Seconds.

/// A zone that fines on every step is only a line across the road.
Stretch LineAt(float distance) {
    return {distance, distance + 0.2f};
}

/// A minimum is enforced a little under what the sign says, and asked for a little over it, as the feature's table
/// says, so that the placement leaves room to slow down after it.
MinSpeedLimit& AddMinimum(const FeatureBuilder& stage, int mph) {
    MinSpeedLimit& zone = stage.AddZone<MinSpeedLimit>("Minimum speed", stage.stretch, stage.Carriageway());
    // The cast drops the fraction, which favours the driver: 40 mph is enforced from 36, and 3
    // from 2.7, before the conversion.
    zone.speedLimit = static_cast<int>(RuleSpeed(static_cast<float>(mph) * 0.9f));
    stage.AskItsMinimum();
    stage.CloseCarriageway();
    return zone;
}

int ReducedLimit(const Lane& lane) {
    // A limit of 30 gives 20, while 20 gives 15 because of the floor.
    return std::max(lane.speedLimit - 10, kCautious);
}

void AddSchoolChildren(const FeatureBuilder& stage) {
    Object& slots = stage.root.AddChild("Children");
    for (int child = 0; child < 6; ++child) {
        // Six slots, 12 m apart, alternate between the right and left pavements, 1.5 m beyond the
        // kerb. The last begins 60 m in and its way ends at 82 m, whatever the length of the
        // stretch.
        const float from = stage.stretch.from + 12 * static_cast<float>(child);
        const float offset = child % 2 == 0 ? stage.WholeRoad().right + 1.5f : stage.WholeRoad().left - 1.5f;
        Object& way = stage.Place("Slot", from, offset, 0, &slots).AddChild("Way");
        way.Add<WaypointsContainer>();
        for (float distance : {from, from + 22}) stage.Place("Waypoint", distance, offset, 0, &way);
    }
    SmartPedestrianController& controller = slots.Add<SmartPedestrianController>();
    controller.pedestrianParent = slots;
    for (bool isBoy : {true, false, false}) {
        // Each entry is a function that builds a child under the root it is given. It copies
        // `isBoy`, because the loop variable is gone by the time it runs.
        controller.pedestrianPrefabs.push_back(
            [isBoy](Object& root) { walker_figures::BuildSchoolChild(root, isBoy); });
    }
}

}  // namespace

void SchoolZone(FeatureBuilder& stage) {
    stage.Announce();
    stage.PaintWords("Road.School", stage.stretch.from - 4, stage.OwnLane(), road_paint::kYellow);
    SpeedLimits& zone = stage.AddZone<SpeedLimits>("School limit", stage.stretch, stage.Carriageway());
    zone.speedLimit = EnforcedLimit(kSchoolLimit);
    zone.isSchoolSpeedLimit = true;
    // Asks for the signed 20 mph, while the zone is set from 23.
    stage.AskAtMost(kSchoolLimit, stage.stretch);
    AddSchoolChildren(stage);
}

void MinimumSpeed(FeatureBuilder& stage) {
    // An early sign, 110 m ahead, leaves room to gain speed; Announce then sets the feature's own
    // sign close by. The figure in the face's name has to match kHighwayMinimum.
    stage.Sign(stage.stretch.from - 110, {"MinimumSpeed40"});
    stage.Announce();
    AddMinimum(stage, kHighwayMinimum);
}

void SlowTraffic(FeatureBuilder& stage) {
    stage.Announce({"SlowerTrafficKeepRight", "MinimumSpeed10"});
    AddMinimum(stage, kTownMinimum).slowTraffic = true;
}

void BlockTheBox(FeatureBuilder& stage) {
    stage.Announce();
    stage.PaintHatch(stage.stretch, stage.Carriageway().Inset(0.3f), road_paint::kYellow);
    // Even a walking pace satisfies it, so it is stopping in the box that breaks the rule.
    AddMinimum(stage, kWalkingPace).isDontBlockRoad = true;
}

void SpeedWindow(FeatureBuilder& stage) {
    stage.Announce({signs::SpeedLimitFace(stage.lane.speedLimit), "MinimumSpeed10"});
    MinMaxSpeedLimit& zone = stage.AddZone<MinMaxSpeedLimit>("Speed window", stage.stretch, stage.Carriageway());
    // Both bounds are doubled figures with an allowance: 10 mph gives 18, and a limit of 30 gives
    // 66.
    zone.minSpeedLimit = 2 * (kTownMinimum - 1);
    zone.maxSpeedLimit = 2 * (stage.lane.speedLimit + 3);
    stage.AskItsMinimum();
    stage.CloseCarriageway();
}

void DayNightLimit(FeatureBuilder& stage) {
    const int night = ReducedLimit(stage.lane);
    // The night face is named after the computed limit, such as "Night20" on a lane of 30, so a
    // face must exist for each value ReducedLimit can give.
    stage.Announce({signs::SpeedLimitFace(stage.lane.speedLimit), "Night" + std::to_string(night)});
    auto& zone =
        stage.AddZone<MultipleSpeedLimit>("Day and night limit", LineAt(stage.stretch.to), stage.Carriageway());
    zone.daySpeedLimit = EnforcedLimit(stage.lane.speedLimit);
    zone.nightSpeedLimit = EnforcedLimit(night);
    // Reaches 1 m past the end so that it covers the zone, which begins exactly at `to`.
    if (rule_steps::IsNightChapter())
        stage.AskAtMost(static_cast<float>(night), {stage.stretch.from, stage.stretch.to + 1});
}

void BridgeLimit(FeatureBuilder& stage) {
    const int limit = ReducedLimit(stage.lane);
    const float middle = (stage.stretch.from + stage.stretch.to) / 2;
    stage.Sign(stage.stretch.from + 6, {"NarrowBridgeAhead", signs::SpeedLimitFace(limit)});
    // On a stretch from 0 to 80 the sign is at 6, the lower speed is asked from 30 and the zone
    // lies at 50, so there are 20 m to finish braking.
    stage.AddZone<BridgeSpeedLimit>("Bridge limit", LineAt(middle + 10), stage.Carriageway()).speedLimit =
        EnforcedLimit(limit);
    stage.AskAtMost(static_cast<float>(limit), {middle - 10, stage.stretch.to});
}

void SpeedCamera(FeatureBuilder& stage) {
    const int limit = std::max(stage.lane.speedLimit - 5, kCautious);
    const float line = stage.stretch.to - 6;
    stage.Announce({signs::SpeedLimitFace(limit), "PhotoEnforced"});
    // Four stripes, at 0, 1.5, 3 and 4.5 m past the line where the photo is taken.
    for (float at = line; at < line + 5; at += 1.5f)
        stage.Paint({at, at + 0.25f}, stage.Carriageway().Inset(0.6f), road_paint::kWhite);
    stage.AskAtMost(static_cast<float>(limit), stage.stretch);

    Object& flash = hazard_props::BuildSpeedCamera(stage.Place("Camera", line + 10, stage.WholeRoad().right + 0.7f));
    auto& zone = stage.AddZone<PhotoEnforced_Trigger>("Photo", LineAt(line), stage.Carriageway());
    zone.allowedSpeedLimit = EnforcedLimit(limit);
    zone.ScreenshotEffect.Bind(flash, [&flash] {
        flash.SetActive(true);
        // The flash object is shown for a moment and hidden again, ready for another photo.
        timers::Schedule(kFlashTime, {flash, [&flash] { flash.SetActive(false); }});
    });
}

void Rollover(FeatureBuilder& stage) {
    const int limit = std::max(stage.lane.speedLimit - 5, kCautious);
    stage.Announce({"TruckRollover", signs::SpeedLimitFace(limit)});
    stage.AskAtMost(static_cast<float>(limit), stage.stretch);

    // It ends the drive outright, so it takes clear recklessness, and the challenges with their one life are spared.
    const Stretch bend{stage.stretch.from + 10, stage.stretch.to};
    auto& zone = stage.AddZone<TruckRollOver_Trigger>("Roll-over", bend, stage.Carriageway());
    // On a lane of 40 the sign says 35, and the zone is set from 35 + 15 + 3 = 53 mph.
    zone.allowedSpeedLimit = EnforcedLimit(limit + 15);
    stage.root.Add<SpeedCollider>().SpeedColliders = zone.Self();
}

void Slippery(FeatureBuilder& stage) {
    stage.Announce({"SlipperyWhenWet", signs::SpeedLimitFace(kCautious)});
    stage.AddZone<SkidSign>("Wet road", stage.stretch, stage.Carriageway());
    stage.AskAtMost(kCautious, stage.stretch);
    // Seeded with the lane's id, so the same lane gets the same puddles each time it is built.
    Random random(stage.lane.id);
    for (float at = stage.stretch.from + 2; at < stage.stretch.to; at += 3.5f) {
        const Band across = stage.Carriageway().Inset(1);
        hazard_props::BuildPuddle(stage.Place("Puddle", at, random.Range(across.left, across.right)), random);
    }
}

}  // namespace features
