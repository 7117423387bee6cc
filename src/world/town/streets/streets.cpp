/*
 * Lays the ground surface of the town: asphalt, kerbs, pavements, medians, barriers and paved
 * blocks. BuildStreets must pave the blocks first, because AddPavement looks up their claims in
 * work.plots to decide whether a bank is needed. Roads follow, then junctions, whose corners use
 * the same pavement code as the road sides. Much of the geometry is written twice, once into the
 * layered scenery and once, often simplified, into scenery.street or scenery.solids, so a change
 * of shape usually has to be made in both.
 */
#include "world/town/streets/sweep.h"
#include "world/town/worksite.h"

namespace town {
namespace {

constexpr float kKerb = RoadNetwork::kKerbHeight;
constexpr float kKerbWidth = 0.35f;   // Metres.
constexpr float kGutterWidth = 0.4f;  // Metres.
constexpr float kAsphaltTile = 9;     // Metres.
constexpr float kPavingTile = 4.4f;   // Metres.
constexpr float kMedianSetback = 6;   // Metres from a mouth, to keep the crossing clear.

constexpr Color kPavingColor = Color::Hex(0xe6ddcf);
constexpr Look kKerbStone{.color = Color::Hex(0xdedbd4)};
constexpr Look kGutter{Layer::Markings, Surface::RoadPaint, Color::Hex(0x8f9095)};
constexpr Look kPaving{Layer::Roads, Surface::Paving, kPavingColor, kPavingTile};
constexpr Look kVerge{Layer::Kerbs, Surface::Ground, Color::Hex(0xd3c7ab), 14};
constexpr Look kLawn{Layer::Kerbs, Surface::Ground, Color::Hex(0x7cc44c), 14};
constexpr Look kGuardRail{.color = Color::Hex(0xcfd6de)};

void AddAsphalt(Worksite& work, const std::vector<Vec3>& fan) {
    for (MeshBuilder* mesh : {&work.scenery.At(Layer::Roads, fan.front()), &work.scenery.street}) {
        props::Use(*mesh, Surface::Asphalt);
        const std::uint32_t first = mesh->VertexCount();
        // Texture coordinates come from world x and z, so the asphalt runs on across separate
        // pieces without a seam.
        for (Vec3 point : fan) mesh->AddVertex(point, kUp, Vec2{point.x, point.z} / kAsphaltTile);
        // A fan around the first point: four corners make two triangles. The whole outline must be
        // visible from that point.
        for (std::uint32_t i = 2; i < fan.size(); ++i) mesh->AddTriangle(first, first + i - 1, first + i);
    }
    work.plots.Claim(fan, Plots::Use::Road);
}

void LayCarriageway(Worksite& work, const Road& road) {
    const auto kerb = [&](Side side, float distance) {
        return road.centre.PoseAt(distance).Shifted(Sign(side) * road.KerbOffset(side, distance)).position;
    };
    // KerbRail uses the same stations, so asphalt edge and kerb share their points; other stations
    // would open cracks in bends.
    const std::vector<float> stations = FineStations(road, 0, road.centre.Length());
    for (size_t i = 1; i < stations.size(); ++i) {
        AddAsphalt(work, {kerb(Side::Left, stations[i - 1]), kerb(Side::Left, stations[i]),
                          kerb(Side::Right, stations[i]), kerb(Side::Right, stations[i - 1])});
    }
}

void LayJunction(Worksite& work, const Junction& junction) {
    std::vector<Vec3> fan{junction.position};
    for (const JunctionArm& arm : junction.arms)
        fan.insert(fan.end(), arm.corner.Points().begin(), arm.corner.Points().end());
    // The first corner point is repeated to close the ring around the centre, so the junction
    // needs at least one arm with points.
    fan.push_back(fan[1]);
    AddAsphalt(work, fan);
}

void AddGuardRail(Scenery& scenery, const Rail& kerb) {
    constexpr float kOffset = 0.7f, kPostSpacing = 5;
    Sweep(scenery, kerb, {{kOffset, 0.5f}, {kOffset - 0.09f, 0.68f}, {kOffset, 0.88f}, {kOffset + 0.01f, 0.5f}},
          kGuardRail);
    Sweep(scenery.solids, kerb, {{kOffset, 0}, {kOffset, 1.6f}});

    std::vector<Vec3> points;
    for (const PathPose& pose : kerb) points.push_back(pose.Shifted(kOffset + 0.08f).position);
    // Posts are spaced along the shifted line and not along the kerb, whose length differs in
    // bends.
    const Path line{points};
    for (float distance = 1; distance < line.Length(); distance += kPostSpacing) {
        const Vec3 foot = line.PointAt(distance);
        MeshBuilder& mesh = scenery.At(Layer::Detail, foot);
        props::Paint(mesh, 0x7d8792);
        mesh.Cylinder(foot, foot + kUp * 0.85f, 0.08f, 0.08f, 3, false);
    }
}

/// The pavement, whose width may change along the kerb, and the bank that leads from its back down to the land.
void AddPavement(Worksite& work, const Rail& kerb, Vec2 widths, bool walkable) {
    const Section stone{{0, 0}, {0.06f, kKerb}, {kKerbWidth, kKerb}};
    Sweep(work.scenery, kerb, stone, kKerbStone);
    if (walkable) Sweep(work.scenery, kerb, {{-kGutterWidth, 0.012f}, {0.02f, 0.012f}}, kGutter);

    Rail back;
    for (size_t i = 0; i < kerb.size(); ++i) {
        // Widths blend by pose number, not by distance: 2 to 4 over five poses gives 2, 2.5, 3,
        // 3.5 and 4. A rail of one pose would divide by zero.
        back.push_back(kerb[i].Shifted(Lerp(widths.x, widths.y, 1.f * i / (kerb.size() - 1))));
    }
    // The surfaces are swept at the larger width throughout; only the claimed ground follows the
    // changing one.
    const float width = std::max(widths.x, widths.y);
    Sweep(work.scenery, kerb, {{kKerbWidth, kKerb}, {width, kKerb}}, walkable ? kPaving : kVerge);
    Sweep(work.scenery.street, kerb, {{0, 0}, {0.25f, kKerb}, {width, kKerb}, {width + 2, -0.5f}});
    if (!walkable) AddGuardRail(work.scenery, kerb);

    for (size_t i = 1; i < kerb.size(); ++i) {
        work.plots.Claim({kerb[i - 1].position, kerb[i].position, back[i].position, back[i - 1].position},
                         Plots::Use::Road);
        const Vec3 behind = Lerp(kerb[i - 1].Shifted(width + 3).position, kerb[i].Shifted(width + 3).position, 0.5f);
        if (work.plots.At(behind) == Plots::Use::Paved) continue;
        // Land more than a metre below the kerb line would leave the bank hanging in the air, so
        // none is made there.
        if (work.terrain.HeightAt(behind) < behind.y - 1) continue;
        Look bank = kLawn;
        bank.color = work.terrain.ColorAt(behind);
        Sweep(work.scenery, {kerb[i - 1], kerb[i]}, {{width, kKerb}, {width + 2, -0.5f}}, bank);
    }
}

void AddCorners(Worksite& work, const Junction& junction) {
    for (size_t i = 0; i < junction.arms.size(); ++i) {
        const JunctionArm& arm = junction.arms[i];
        const JunctionArm& next = junction.arms[(i + 1) % junction.arms.size()];
        const RoadProfile& before = work.network.roads[next.road].profile;
        const RoadProfile& after = work.network.roads[arm.road].profile;
        // Reversing makes the kerb run from the next arm's mouth to this one's, with the pavement
        // on its right, which is why `before` belongs to `next`.
        Rail kerb = RailAlong(arm.corner.Reversed());
        // Mouths look out of the junction. The end poses take the directions of the roads, so that
        // the corner's cross-section meets the roads' pavements without a gap.
        kerb.front().forward = -next.mouth.forward;
        kerb.back().forward = arm.mouth.forward;
        AddPavement(work, kerb, {before.pavement, after.pavement}, before.walkable || after.walkable);
    }
}

void AddBarrier(Scenery& scenery, const Rail& centre) {
    const Section section{{-0.45f, 0}, {-0.2f, 0.35f}, {-0.12f, 1}, {0.12f, 1}, {0.2f, 0.35f}, {0.45f, 0}};
    Sweep(scenery, centre, section, kKerbStone);
    Sweep(scenery.solids, centre, {{-0.35f, 0}, {-0.35f, 1.4f}, {0.35f, 1.4f}, {0.35f, 0}});
    // Both poses look into the barrier, so a slab from -0.05 to 0 closes each end just outside it.
    for (const PathPose& end : {centre.front(), centre.back().Reversed()}) {
        MeshBuilder& mesh = scenery.At(Layer::Kerbs, end.position);
        const auto placed = mesh.Push(end.position, {0, end.Yaw(), 0});
        props::Use(mesh, Surface::Plain, kKerbStone.color);
        mesh.Extrude(section, -0.05f, 0);
    }
}

void AddPlantedMedian(Scenery& scenery, const Rail& centre, float width) {
    const float half = width / 2 - 0.2f;
    const Section island{{-half, 0}, {0.06f - half, kKerb}, {half - 0.06f, kKerb}, {half, 0}};
    Sweep(scenery, centre, island, kKerbStone);
    Sweep(scenery.street, centre, island);
    // The lawn lies 2 centimetres above the island so that it shows; the round ends rise 3 and
    // cover its cut edge.
    Sweep(scenery, centre, {{0.25f - half, kKerb + 0.02f}, {half - 0.25f, kKerb + 0.02f}}, kLawn);
    for (const PathPose& end : {centre.front(), centre.back()}) {
        MeshBuilder& mesh = scenery.At(Layer::Kerbs, end.position);
        props::Use(mesh, Surface::Plain, kKerbStone.color);
        mesh.Cylinder(end.position, end.position + kUp * (kKerb + 0.03f), half, half - 0.06f, 10);
    }
}

void AddMedian(Worksite& work, const Road& road) {
    const auto setback = [&](int junction) {
        // A merge takes no setback, so on 100 metres from a merge to signals the median runs from
        // 0 to 94.
        return work.network.junctions[junction].control == JunctionControl::Merge ? 0 : kMedianSetback;
    };
    const Rail centre = CentreRail(road, setback(road.from), road.centre.Length() - setback(road.to));
    if (road.profile.marking == CentreMarking::Barrier) AddBarrier(work.scenery, centre);
    if (road.profile.marking == CentreMarking::PlantedMedian)
        AddPlantedMedian(work.scenery, centre, road.profile.median);
}

/// A highway's barrier runs on past its ramps.
void CarryBarrierThrough(Worksite& work, const Junction& junction) {
    Rail mouths;
    for (const JunctionArm& arm : junction.arms) {
        if (work.network.roads[arm.road].profile.marking == CentreMarking::Barrier) mouths.push_back(arm.mouth);
    }
    // Going in through one mouth needs a reversed pose. Any count other than two has no single way
    // through and gets no barrier.
    if (mouths.size() == 2) AddBarrier(work.scenery, {mouths[0].Reversed(), mouths[1]});
}

bool IsPaved(const LandPlan& plan, const Block& block) {
    // One outline point in another district, such as Mall, is enough to leave the block unpaved.
    return block.enclosed && std::ranges::all_of(block.outline, [&](Vec3 point) {
               const District district = plan.DistrictAt(point);
               return district == District::Downtown || district == District::Shops || district == District::Seafront ||
                      district == District::Federal;
           });
}

void PaveBlock(Worksite& work, const Block& block) {
    // Just under the pavements, which overlap it where their width changes.
    std::vector<Vec3> outline;
    for (Vec3 point : block.outline) outline.push_back(point + kUp * (kKerb - 0.02f));
    MeshBuilder& mesh = work.scenery.At(Layer::Roads, outline.front());
    props::Use(mesh, Surface::Paving, kPavingColor.Shaded(0.94f), kPavingTile * 1.5f);
    mesh.Polygon(outline, kUp);
    work.scenery.street.Polygon(outline, kUp);
    work.plots.Claim(outline, Plots::Use::Paved);
}

}  // namespace

void BuildStreets(Worksite& work) {
    for (const Block& block : work.network.blocks) {
        if (IsPaved(work.plan, block)) PaveBlock(work, block);
    }
    for (const Road& road : work.network.roads) {
        LayCarriageway(work, road);
        AddMedian(work, road);
        for (Side side : {Side::Left, Side::Right}) {
            // The single value fills both widths, so a road's own pavement keeps one width.
            AddPavement(work, KerbRail(road, side, 0, road.centre.Length()), Vec2{road.profile.pavement},
                        road.profile.walkable);
        }
    }
    for (const Junction& junction : work.network.junctions) {
        LayJunction(work, junction);
        AddCorners(work, junction);
        CarryBarrierThrough(work, junction);
    }
}

}  // namespace town
