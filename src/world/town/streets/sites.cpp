/*
 * Builds the landmarks that stand on roads and the railway into the worksite's scenery. BuildSites
 * picks a builder by each site's kind, handing bridges and tunnels to other builders, and then
 * hangs gantries over the highways. BuildRailway sweeps bed and rails along the track and closes
 * both ends with a shed. Rocks, track and sheds also claim their ground in the shared plots.
 */
#include "world/town/buildings/building_parts.h"
#include "world/town/streets/structures.h"
#include "world/town/streets/sweep.h"

namespace town {
namespace {

using props::Paint;
using props::Pillar;

constexpr float kShedLength = 64;  // Metres: long enough to hide a train.

void BuildTollPlaza(Worksite& work, const Site& site) {
    const Road& road = work.network.roads[site.road];
    const float edge = road.profile.HalfWidth() + 1.4f;
    Stage stage(work.scenery, road.centre.PoseAt(site.Middle()));
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xf4f4f0, 0.4f);
    mesh.Box({0, 7.4f, 0}, {2 * edge + 6, 0.8f, 15});
    Paint(mesh, 0x0f7a4a);
    mesh.Box({0, 8.3f, 0}, {2 * edge + 7, 1, 16});
    for (float x : {-edge, 0.f, edge}) {
        const Mass booth{{x, 0, 0}, {1.9f, 3, 5}};
        Walls(mesh, booth, Surface::OfficeFacade, Color::Hex(0xffd45c));
        FlatRoof(mesh, booth, kWhite);
        stage.Solid(booth.foot, booth.size);
        Paint(mesh, 0xf4f4f0);
        for (float z : {-5.f, 5.f}) Pillar(mesh, {x, 0, z}, {0.7f, 7, 0.7f});
        work.scenery.AddLight(stage.ToWorld({x * 0.5f, 6.8f, 0}), 14);
    }
    for (float yaw : {0.f, 180.f}) {
        const auto turned = mesh.Push(Vec3{0}, {0, yaw, 0});
        NameBoard(mesh, Board::Toll, {edge / 2, 7.4f, -8.1f}, {11, 2.75f});
    }
}

void BuildCliff(Worksite& work, const Site& site) {
    const Road& road = work.network.roads[site.road];
    for (float distance = site.from; distance < site.to; distance += 6) {
        const float size = work.random.Range(3.5f, 6.5f);
        // The offset grows with the rock, keeping big ones off the road: size 4 puts the middle 2
        // + 6 = 8 metres beyond the road's half width.
        const float offset = road.profile.HalfWidth() + 2 + size * 1.5f;
        const Vec3 foot = road.centre.PoseAt(distance).Shifted(Sign(site.side) * offset).position;
        work.scenery.Add(Furniture::Rock, {foot, curves::Heading(distance * 47)}, kWhite, Layer::Landmarks, size);
        work.plots.Claim(Footprint::Around(foot, 2 * size));
    }
}

/// A gantry over one carriageway of a highway, naming where it leads.
void BuildGantry(Worksite& work, const Lane& lane) {
    const Road& road = work.network.roads[lane.road];
    // Distance runs along the road, so 0.4 for a backward lane is 60 percent of its own way. On
    // 500 metres the gantries stand at 300 and 200.
    const float distance = road.centre.Length() * (lane.forward ? 0.6f : 0.4f);
    if (work.SiteAt(road, distance, 25, [](const Site& site) { return site.kind != SiteKind::Curve; })) return;

    // Reversing the pose puts a backward lane's own carriageway on positive x, so one set of
    // offsets, from 0 to reach, serves both.
    const PathPose pose = lane.forward ? road.centre.PoseAt(distance) : road.centre.PoseAt(distance).Reversed();
    const float reach = road.profile.HalfWidth() + 1.4f;
    Stage stage(work.scenery, pose);
    Paint(stage.body, 0x8a949f);
    for (float x : {0.f, reach}) Pillar(stage.body, {x, -0.5f, 0}, {0.3f, 9, 0.3f});
    for (float y : {7.f, 8.3f}) stage.body.Box({reach / 2, y, 0}, {reach, 0.25f, 0.25f});
    stage.body.Box({reach * 0.45f, 7.65f, -0.2f}, {10, 2.5f, 0.1f});
    NameBoard(stage.body, lane.forward ? Board::ToDowntown : Board::ToBeach, {reach * 0.45f, 6.4f, -0.32f}, {10, 2.5f});
}

/// The track runs into its dark doorway, out of which trains come.
void BuildEngineShed(Worksite& work, const PathPose& door) {
    const Mass shed{{0, -0.2f, kShedLength / 2}, {14, 7.5f, kShedLength}};
    work.plots.Claim({door, shed.size.x + 2, kShedLength + 1});
    Stage stage(work.scenery, door);
    Walls(stage.body, shed, Surface::BrickFacade, kWhite);
    stage.Solid(shed.foot, shed.size);
    Paint(stage.body, 0x0b0c10);
    props::Panel(stage.body, shed.Front(), {5.6f, 6.2f});
    // The quarter turn swaps the axes, so length and width go in swapped, 64 by 14, to cover the
    // 14 by 64 walls.
    const auto turned = stage.body.Push(shed.foot, {0, 90, 0});
    PitchedRoof(stage.body, {Vec3{0}, {shed.size.z, shed.size.y, shed.size.x}}, 3.5f, 0, Color::Hex(0x5d6878),
                Color::Hex(0xb25a42));
}

}  // namespace

void BuildRailway(Worksite& work) {
    constexpr float kBed = 2.2f, kHalfGauge = 0.78f, kBallast = -0.04f, kCorridor = 16;
    const Path& track = work.network.railway;
    // Each end takes a shed of 64 metres, so a track under 128 gets nothing at all.
    if (track.Length() < 2 * kShedLength) return;

    const Rail rail = RailAlong(track);
    // The tile size equals the bed's width, 4.4 metres, so the track texture spans the bed exactly
    // once.
    Sweep(work.scenery, rail, {{-kBed, kBallast}, {kBed, kBallast}}, {Layer::Kerbs, Surface::Track, kWhite, 2 * kBed});
    for (float x : {-kHalfGauge, kHalfGauge}) {
        Sweep(work.scenery, rail,
              {{x - 0.08f, kBallast}, {x - 0.06f, 0.04f}, {x + 0.06f, 0.04f}, {x + 0.08f, kBallast}},
              {.color = Color::Hex(0xb8bec6)});
    }
    for (size_t i = 1; i < rail.size(); ++i) {
        work.plots.Claim({rail[i - 1], kCorridor, glm::distance(rail[i - 1].position, rail[i].position)});
    }
    // Doors stand 62 metres from the ends and sheds are 64 long, so each shed reaches 2 metres
    // past the track and hides where it stops.
    BuildEngineShed(work, track.PoseAt(kShedLength - 2).Reversed());
    BuildEngineShed(work, track.PoseAt(track.Length() - kShedLength + 2));
}

void BuildSites(Worksite& work) {
    for (const Site& site : work.network.sites) {
        const GrowthStream stream(work, work.network.roads[site.road].growth);
        if (site.IsSpan()) BuildBridge(work, site);
        if (site.kind == SiteKind::Tunnel) BuildTunnel(work, site);
        if (site.kind == SiteKind::Toll) BuildTollPlaza(work, site);
        if (site.kind == SiteKind::FallingRocks) BuildCliff(work, site);
    }
    for (const Road& road : work.network.roads) {
        if (road.profile.kind != RoadKind::Highway) continue;
        // One lane per direction is enough, as a gantry spans the whole carriageway. The front()
        // calls need a highway to have lanes both ways.
        for (int lane : {road.forwardLanes.front(), road.backwardLanes.front()})
            BuildGantry(work, work.network.lanes[lane]);
    }
}

}  // namespace town
