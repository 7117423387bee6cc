/*
 * Turns a finished `CoursePlan` into scene objects and a list of demands. The lanes are prepared
 * first, then the town's rules are built, then each placed feature under its own child of
 * "Lesson". The town and the features share one demand list, which is put in route order only at
 * the end.
 */
#include "game/traffic/course/lane_stage.h"
#include "game/traffic/course/town_rules.h"
#include "game/traffic/scenery/scenery_switches.h"

namespace course_rules {
namespace {

/// No rain falls between the portals.
void ShelterTunnels(const LaneStage& stage) {
    for (const LaneSite& part : stage.lane.sites) {
        if (stage.network.sites[part.site].kind != SiteKind::Tunnel) continue;
        stage.AddZone<StartStopParticles>("Portal", {part.from, part.from + 1}, stage.Carriageway()).stop = true;
        stage.AddZone<StartStopParticles>("Portal", {part.to, part.to + 1}, stage.Carriageway()).start = true;
    }
}

void PrepareLanes(Object& root, const CoursePlan& plan) {
    const RoadNetwork& network = plan.route.Network();
    for (const Route::Leg& leg : plan.route.Legs()) {
        if (network.lanes[leg.lane].IsConnector()) continue;
        const LaneStage stage(root, network, leg.lane);
        ShelterTunnels(stage);
        // Kept-clear stretches and legs are both in route metres. One overlap closes the lane's
        // whole carriageway: 170 to 190 closes a leg from 100 to 180.
        const auto isOnLeg = [&](Stretch stretch) { return stretch.Overlaps({leg.start, leg.end}); };
        if (std::ranges::any_of(plan.keepClear, isOnLeg)) stage.CloseCarriageway();
    }
}

}  // namespace

CourseRules& Build(Object& parent, const CoursePlan& plan) {
    Object& root = parent.AddChild("Road rules");
    CourseRules& rules = root.Add<CourseRules>();
    rules.demands = town_rules::Demands(plan.route);
    PrepareLanes(root, plan);
    for (const CoursePlan::TownRule& rule : plan.townRules) town_rules::Build(root, plan.route.Network(), rule);

    Object& lesson = root.AddChild("Lesson");
    lesson.Add<freeDriveRoadsignsDisable>();
    // What the list holds now is the town's; whatever the builders append after it belongs to the
    // lesson.
    const size_t townDemands = rules.demands.size();
    for (const CoursePlan::Placed& placed : plan.features) {
        if (!placed.feature->build) continue;
        FeatureBuilder builder(lesson.AddChild(placed.feature->name), plan, placed, rules);
        if (placed.feature->place == CourseFeature::Place::Kerbside)
            builder.ClearParking(builder.stretch, builder.Strip());
        placed.feature->build(builder);
    }
    // This must come before the sort, which mixes the two groups and makes the index meaningless.
    for (size_t index = townDemands; index < rules.demands.size(); ++index) rules.demands[index].ofLesson = true;
    // A stable sort keeps the town's demand ahead of a lesson's that starts at the same distance.
    std::ranges::stable_sort(rules.demands, {}, &RoadDemand::from);
    return rules;
}

}  // namespace course_rules
