/*
 * Builds a road tunnel: a glowing vault swept along the road's centre, a hill lofted over it, a
 * portal at either end and rows of ceiling lamps. `BuildTunnel` derives one half width from the
 * road's profile and passes it down, so that walls, hill, portals and lamps agree on where the
 * road ends. The hill's height function also shapes the top of the portals, which ties the two
 * together at the tunnel's mouths.
 */
#include "world/town/streets/structures.h"
#include "world/town/streets/sweep.h"

namespace town {
namespace {

constexpr float kWallHeight = 4.5f, kVaultHeight = 8.5f, kPortalHeight = 10.5f;  // Metres.
constexpr float kMoundHalfWidth = 72, kMoundHeight = 27;                         // Metres.
constexpr int kMoundColumns = 12, kMoundRows = 8;

/// From the foot of the right wall over to the left, so that its faces look inwards.
Section Vault(float half) {
    // The foot goes half a metre below the road. The arch then runs from (half, 4.5) at step 0
    // through (0, 8.5) at step 4 to (-half, 4.5) at step 8.
    constexpr int kSteps = 8;
    Section section{{half, -0.5f}};
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * step / kSteps;
        section.emplace_back(half * std::cos(angle), Lerp(kWallHeight, kVaultHeight, std::sin(angle)));
    }
    section.emplace_back(-half, -0.5f);
    return section;
}

/// The height of the hill over the tunnel, `across` metres from the road and `part` of the way through.
float MoundHeight(float across, float part, float half) {
    // The shoulder has its full 10.5 m at `half + 8` metres from the centre and is down to nothing
    // at `half + 32`. For a half width of 10, that is 18 m and 42 m.
    const float atPortal = kPortalHeight * InverseLerp(half + 32, half + 8, std::abs(across));
    const float atCrest = kMoundHeight * (0.5f + 0.5f * std::cos(kPi * across / kMoundHalfWidth));
    // The sine is 0 at both ends and 1 half way, so the mouths take the portal's profile and the
    // middle takes the crest: 27 - 0.5 = 26.5 m above the road. The half metre sinks the hill's
    // rim below road level.
    return Lerp(atPortal, atCrest, std::sin(kPi * part)) - 0.5f;
}

float MoundColumn(int column) {
    return Lerp(-kMoundHalfWidth, kMoundHalfWidth, 1.f * column / kMoundColumns);
}

void AddMound(Worksite& work, const Road& road, const Site& site, float half) {
    std::vector<MeshBuilder::Ring> rings(kMoundRows + 1);
    for (int row = 0; row <= kMoundRows; ++row) {
        const float part = 1.f * row / kMoundRows;
        const PathPose pose = road.centre.PoseAt(Lerp(site.from, site.to, part));
        for (int column = 0; column <= kMoundColumns; ++column) {
            const float across = MoundColumn(column);
            const Vec3 point = pose.Shifted(across).position + kUp * MoundHeight(across, part, half);
            rings[row].push_back(point);
            // The first and last rows are the rims at the portals and stay free of trees. A random
            // number is drawn only for exposed points, so a change to this test shifts the draws
            // of the steps that follow.
            const bool exposed = point.y > work.terrain.HeightAt(point) && row % kMoundRows != 0;
            if (exposed && work.random.Chance(0.3f)) work.scenery.Add(Plant::Pine, point, work.random.Value());
        }
    }
    MeshBuilder& mesh = work.scenery.At(Layer::Landmarks, rings[kMoundRows / 2][kMoundColumns / 2]);
    props::Use(mesh, Surface::Ground, work.terrain.ColorAt(road.centre.PointAt(site.Middle())));
    mesh.uvMax = {10, 8};
    mesh.Loft(rings, {.closed = false});
    // The corners go round the hill in order; listed row by row, they would make an outline that
    // crosses itself.
    work.plots.Claim({rings.front().front(), rings.front().back(), rings.back().back(), rings.back().front()},
                     Plots::Use::Taken);
}

void AddPortal(Worksite& work, const PathPose& entry, float half) {
    Stage stage(work.scenery, entry);
    // The vault runs from right to left and the columns then return from left to right, from -48 m
    // to 48 m, so the outline closes round the opening. The wall stands 0.4 m above the hill
    // behind it.
    MeshBuilder::Outline outline = Vault(half);
    for (int column = 2; column <= kMoundColumns - 2; ++column) {
        outline.emplace_back(MoundColumn(column), std::max(-0.5f, MoundHeight(MoundColumn(column), 0, half) + 0.4f));
    }
    props::Use(stage.body, Surface::Paving, Color::Hex(0xd9c7a8), 6);
    stage.body.Extrude(outline, -0.8f, 0.3f);

    MeshBuilder::Ring arch;
    for (Vec2 point : Vault(half + 0.5f)) arch.emplace_back(point.x, point.y + 0.3f, -0.9f);
    props::Paint(stage.body, 0xf2ead8);
    stage.body.Tube(arch, 0.6f, 4);
}

}  // namespace

void BuildTunnel(Worksite& work, const Site& site) {
    const Road& road = work.network.roads[site.road];
    const float half = road.profile.HalfWidth() + road.profile.pavement;
    const Rail centre = CentreRail(road, site.from, site.to);
    Sweep(work.scenery, centre, Vault(half), {Layer::Landmarks, Surface::Paving, Color::Hex(0xa89c88), 9, 0.4f});
    // The vault's own faces look inwards, so a roof above it casts the shadow.
    Sweep(work.scenery, centre, {{-half - 7, kVaultHeight + 0.5f}, {half + 7, kVaultHeight + 0.5f}},
          {Layer::Landmarks});
    AddMound(work, road, site, half);
    AddPortal(work, centre.front(), half);
    // Reversed, the far end is entered like the near one, which puts the arch's negative z outside
    // the tunnel there too.
    AddPortal(work, centre.back().Reversed(), half);

    // A site from 0 to 40 m gets lamps at 6, 17, 28 and 39 m.
    for (float distance = site.from + 6; distance < site.to; distance += 11) {
        Stage stage(work.scenery, road.centre.PoseAt(distance));
        props::Paint(stage.detail, 0xfff1c9, 1);
        for (float x : {-half / 2, half / 2}) {
            stage.detail.Box({x, kVaultHeight - 1, 0}, {0.6f, 0.2f, 3});
            work.scenery.AddLight(stage.ToWorld({x, kVaultHeight - 1.2f, 0}), 9);
        }
    }
}

}  // namespace town
