/*
 * Decides where each landmark stands and calls the function that draws it. BuildLandmarks first
 * sets schools and fire houses beside their roads, then takes the plan's landmarks, whose kind
 * picks a row of kDesigns. Both ways end in Place, which settles the height, claims the plot and
 * only then builds.
 */
#include "world/town/landmarks/landmarks.h"

#include "world/town/worksite.h"

namespace town {
namespace {

void BuildSailboat(Stage& stage) {
    PathPose pose = stage.PoseAt(Vec3{0});
    // Place may have set the boat as low as -1 or up on land, so its height is replaced here.
    pose.position.y = LandPlan::kWaterLevel;
    stage.scenery.Add(Furniture::Sailboat, pose, kWhite, Layer::Landmarks);
}

void BuildLifeguardHut(Stage& stage) {
    stage.scenery.Add(Furniture::LifeguardHut, stage.PoseAt(Vec3{0}), kWhite, Layer::Lamps);
}

struct Design {
    void (*build)(Stage&);
    Vec2 plot;  ///< Width and depth in metres.
};

/// In the order of `LandmarkKind`.
constexpr Design kDesigns[] = {
    {BuildFountain, {52, 52}},    {BuildCityHall, {58, 44}},      {BuildSupermarket, {58, 32}},
    {BuildFuelStation, {32, 28}}, {BuildDrivingSchool, {44, 12}}, {BuildLighthouse, {20, 20}},
    {BuildPier, {16, 180}},       {BuildWaterTower, {16, 16}},    {BuildCrane, {20, 20}},
    {BuildWindTurbine, {8, 8}},   {BuildBandstand, {24, 24}},     {BuildBillboard, {24, 24}},
    {BuildSailboat, {1, 1}},      {BuildLifeguardHut, {8, 8}},    {BuildDome, {120, 70}},
    {BuildObelisk, {40, 40}},     {BuildColonnade, {56, 40}},     {BuildReflectingPool, {30, 200}},
};

void Place(Worksite& work, const Design& design, PathPose centre) {
    // The floor of -1 keeps landmarks over deep water from sinking to the sea bed.
    centre.position.y = std::max(work.OnGround(centre.position).y, -1.f);
    // The claimed strip starts half a depth behind the centre, 26 m for the fountain, and runs
    // forward over the full depth.
    work.plots.Claim(
        {{centre.position - centre.forward * (design.plot.y / 2), centre.forward}, design.plot.x, design.plot.y});
    Stage stage(work.scenery, centre);
    design.build(stage);
}

void PlaceBeside(Worksite& work, const Site& site, const Design& design) {
    const Road& road = work.network.roads[site.road];
    const PathPose pose = road.centre.PoseAt(site.Middle());
    // Puts the edge of the plot at the back of the pavement: a school, 30 m deep, is centred 15 m
    // beyond it.
    const float offset = road.profile.HalfWidth() + road.profile.pavement + design.plot.y / 2;
    Place(work, design, {pose.Shifted(Sign(site.side) * offset).position, pose.Right() * Sign(site.side)});
}

}  // namespace

void BuildLandmarks(Worksite& work) {
    for (const Site& site : work.network.sites) {
        if (site.kind == SiteKind::School) PlaceBeside(work, site, {BuildSchool, {72, 30}});
        if (site.kind == SiteKind::FireHouse) PlaceBeside(work, site, {BuildFireHouse, {36, 26}});
    }
    for (const LandPlan::Landmark& landmark : work.plan.landmarks) {
        // The kind is used as an index without a check, so a new kind needs its own row at the
        // same place in the table.
        Place(work, kDesigns[static_cast<int>(landmark.kind)], landmark.centre);
    }
}

}  // namespace town
