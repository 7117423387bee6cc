/*
 * Paints everything flat on the asphalt, from lane lines to worn patches, into the Markings layer.
 * Two tools do the drawing: Stencil lays a shape at one pose, and LinePainter sweeps thin strips
 * along a path. PaintMarkings takes the roads first, then the ends and approaches of the lanes,
 * then junctions and the crosswalks between them. Lines stop short of crossings and junctions, and
 * later steps fill those gaps. Only the wear on the roads uses random numbers, drawn while the
 * road's GrowthStream is held.
 */
#include "world/town/streets/sweep.h"
#include "world/town/worksite.h"

namespace town {
namespace {

constexpr float kLift = 0.012f;      // Metres above the asphalt.
constexpr float kLineWidth = 0.16f;  // Metres.
constexpr float kDash = 3, kDashPeriod = 9;
constexpr Color kWhitePaint = Color::Hex(0xf4f4f0);
constexpr Color kYellowPaint = Color::Hex(0xffc82e);

/// The rows of the picture of road words.
enum class Word { Stop, School, Railway, Bus };

/// Paints in the space of a pose on the road: x to its right and y ahead.
class Stencil {
public:
    // The mesh belongs to the whole square, and its surface and colour are set just once here.
    // Write, Manhole and Repair change them, so a plain shape needs a new Stencil after any of
    // these, or after another Stencil that may share the square.
    Stencil(Scenery& scenery, const PathPose& pose, Color color = kWhitePaint)
        : mesh(scenery.At(Layer::Markings, pose.position)), pose(pose) {
        props::Use(mesh, Surface::RoadPaint, color);
    }

    // `min` must be the near left corner and `max` the far right one, or the quad turns its back
    // to the sky.
    void Rectangle(Vec2 min, Vec2 max) { mesh.Quad(At(min), At({min.x, max.y}), At(max), At({max.x, min.y})); }

    void Shape(const std::vector<Vec2>& outline, float flip = 1) {
        MeshBuilder::Ring ring;
        // A flip of -1 swaps left and right, which also reverses the order of the points. The way
        // the polygon faces is given apart from them, as up.
        for (Vec2 point : outline) ring.push_back(At({point.x * flip, point.y}));
        mesh.Polygon(ring, kUp);
    }

    void Write(Word word) {
        props::Use(mesh, Surface::RoadWords, kWhitePaint);
        // The 4 is the number of words in the enum, whose order is that of the rows. A new word
        // needs both the picture and this count changed.
        props::UseAtlasCell(mesh, static_cast<int>(word), 1, 4);
        Rectangle({-1.6f, -1.8f}, {1.6f, 1.8f});
    }

    void Arrow(Turn turn) {
        if (turn == Turn::Straight) {
            Shape({{-0.13f, -2}, {-0.13f, 1.1f}, {-0.5f, 1.1f}, {0, 2.7f}, {0.5f, 1.1f}, {0.13f, 1.1f}, {0.13f, -2}});
            return;
        }
        // Drawn as a right turn and mirrored for anything else. It has the same foot as the
        // straight arrow, so that several arrows painted by one Stencil join into a single forked
        // sign.
        Shape({{-0.13f, -2},
               {-0.13f, -0.5f},
               {0.2f, 0.2f},
               {0.7f, 0.3f},
               {0.7f, 0.95f},
               {1.4f, 0},
               {0.7f, -0.95f},
               {0.7f, -0.3f},
               {0.35f, -0.35f},
               {0.13f, -0.8f},
               {0.13f, -2}},
              turn == Turn::Right ? 1 : -1);
    }

    void Zebra(float halfWidth, float from, float to) {
        constexpr float kStripe = 0.6f;
        const int stripes = static_cast<int>(halfWidth / kStripe);
        for (int stripe = 0; stripe < stripes; ++stripe) {
            // Stripes and gaps are equally wide and centred on the road. A half width of 4 gives 6
            // stripes, the first from -3.3 to -2.7 and the last from 2.7 to 3.3.
            const float x = (2 * stripe - stripes + 0.5f) * kStripe;
            Rectangle({x, from}, {x + kStripe, to});
        }
    }

    void Manhole() {
        mesh.color = Color::Hex(0x3b3e45);
        mesh.Disc(At({0, 0}), kUp, 0.5f, 8);
        mesh.color = Color::Hex(0x6b6d72);
        // The bars lie a centimetre above the disc so that they show on it. Adding half a bar's
        // width puts their middles at -0.2, 0 and 0.2.
        for (float y : {-0.24f, -0.04f, 0.16f}) mesh.Ground(At({0, y + 0.04f}) + kUp * 0.01f, {0.56f, 0.08f});
    }

    /// Newer asphalt where the road was once dug up.
    void Repair(Vec2 size) {
        props::Use(mesh, Surface::ContactShade, kBlack.WithAlpha(0.13f));
        Rectangle(-size / 2.f, size / 2.f);
    }

private:
    // Measured straight ahead from the pose, so a shape does not bend with the road. That suits
    // short shapes; long lines go through LinePainter.
    Vec3 At(Vec2 point) const { return pose.Shifted(point.x).position + pose.forward * point.y + kUp * kLift; }

    MeshBuilder& mesh;
    PathPose pose;
};

/// Lines along one stretch of a road.
struct LinePainter {
    Scenery& scenery;
    const Path& path;
    float from, to;

    void Solid(float offset, Color color) const { Stroke(from, to, offset, color); }

    void Dashed(float offset, Color color) const {
        // Whatever is left over after whole periods is shared between both ends. Over 40 metres,
        // 37 leaves 1, so the dashes start at 0.5 and the last ends at 39.5. A stretch shorter
        // than one dash gets none, as the first would already end past `to`.
        const float slack = std::fmod(to - from - kDash, kDashPeriod);
        for (float start = from + slack / 2; start + kDash <= to; start += kDashPeriod)
            Stroke(start, start + kDash, offset, color);
    }

    void Stroke(float start, float end, float offset, Color color) const {
        // The offset is from the path itself, so the strip keeps its distance from it through
        // bends.
        Sweep(scenery, RailAlong(path.Section(start, end)),
              {{offset - kLineWidth / 2, kLift}, {offset + kLineWidth / 2, kLift}},
              {Layer::Markings, Surface::RoadPaint, color});
    }
};

void PaintCentre(const LinePainter& lines, const RoadProfile& profile) {
    if (profile.marking == CentreMarking::None) return;
    if (profile.marking == CentreMarking::Dashed) return lines.Dashed(0, kYellowPaint);
    for (float side : {-1.f, 1.f}) {
        // Without a median the lines are at 0.16 on either side, which leaves a gap as wide as a
        // line. A median of 3 puts them at 1.6, just outside it, and the dashes of a turn lane at
        // 1.28, just inside.
        lines.Solid(side * std::max(profile.median / 2 + 0.1f, 0.16f), kYellowPaint);
        if (profile.marking == CentreMarking::TurnLane) lines.Dashed(side * (profile.median / 2 - 0.22f), kYellowPaint);
    }
}

void PaintLaneLines(const LinePainter& lines, const RoadProfile& profile) {
    PaintCentre(lines, profile);
    // Starts at 1 since a line parts two lanes: three lanes need two lines. The outer edge of the
    // lanes is left to the callers.
    for (int lane = 1; lane < profile.lanes; ++lane) {
        const float offset = profile.LaneOffset(lane) + profile.laneWidth / 2;
        lines.Dashed(offset, kWhitePaint);
        if (!profile.oneWay) lines.Dashed(-offset, kWhitePaint);
    }
}

void PaintWear(Worksite& work, const Road& road) {
    // Keeps about 20 metres from both ends. Each draw depends on those before it, so adding or
    // moving one changes all the wear further along the road.
    for (float distance = 22; distance < road.centre.Length() - 20; distance += work.random.Range(18.f, 40.f)) {
        const float offset = road.profile.LaneOffset(0) * (work.random.Chance(0.5f) ? 1 : -1) + 0.6f;
        Stencil stencil(work.scenery, road.centre.PoseAt(distance).Shifted(offset));
        if (work.random.Chance(0.5f)) {
            stencil.Manhole();
        } else {
            // Braces make the two draws happen from left to right; as arguments in parentheses
            // their order would be open.
            stencil.Repair({work.random.Range(1.2f, 2.4f), work.random.Range(2.5f, 7.f)});
        }
    }
}

void PaintRoad(Worksite& work, const Road& road) {
    const RoadProfile& profile = road.profile;
    // The first forward lane tells where the lines begin and end, and its ends are projected
    // because distances along a lane and along the centre differ in bends. The road must have at
    // least one forward lane.
    const Path& lane = work.network.lanes[road.forwardLanes.front()].path;
    const float end = road.centre.Project(lane.End().position).distance;
    LinePainter lines{work.scenery, road.centre, road.centre.Project(lane.Start().position).distance, end};
    // Paints from `lines.from` to `distance`. The loop below then moves `from` past the crossing,
    // so sites must come in order along the road. With lines from 10 to 190 and a crosswalk from
    // 80 to 84, it paints 10 to 79 and then 85 to 190.
    const auto paintTo = [&](float distance) {
        lines.to = distance;
        PaintLaneLines(lines, profile);
        // Aisles get no edge lines.
        if (profile.kind == RoadKind::Aisle) return;
        lines.Solid(profile.LanesHalfWidth(), kWhitePaint);
        // On a one-way road this is the left edge rather than the far side of oncoming traffic,
        // and it is yellow.
        lines.Solid(-profile.LanesHalfWidth(), profile.oneWay ? kYellowPaint : kWhitePaint);
    };
    for (const LaneSite& passed : work.network.lanes[road.forwardLanes.front()].sites) {
        const Site& site = work.network.sites[passed.site];
        if (site.kind != SiteKind::Crosswalk && site.kind != SiteKind::RailCrossing) continue;
        paintTo(site.from - 1);
        lines.from = site.to + 1;
    }
    paintTo(end);
    if (profile.walkable) PaintWear(work, road);
}

void PaintLot(Scenery& scenery, const Lot& lot) {
    if (lot.kind == LotKind::BusStop) Stencil(scenery, lot.centre).Write(Word::Bus);
    for (const PathPose& bay : lot.bays) {
        Stencil stencil(scenery, bay);
        // Each bay paints both of its sides, so it does not depend on having a neighbour.
        for (float x : {-Lot::kBayWidth / 2, Lot::kBayWidth / 2}) {
            stencil.Rectangle({x - 0.08f, -Lot::kBayLength / 2}, {x + 0.08f, Lot::kBayLength / 2});
        }
    }
}

void PaintLaneEnd(Worksite& work, const Lane& lane) {
    Stencil end(work.scenery, lane.path.End());
    const float half = lane.width / 2;
    if (lane.control == ArmControl::Signal || lane.control == ArmControl::Stop)
        end.Rectangle({-half, -0.1f}, {half, 0.45f});
    if (lane.control == ArmControl::Yield) {
        // A row of triangles with their tips towards the oncoming driver. A lane 3.4 wide gets
        // three, at -1.1, -0.2 and 0.7; the limit keeps them off the lane's edge.
        for (float x = 0.6f - half; x < half - 0.3f; x += 0.9f)
            end.Shape({{x - 0.33f, 0.7f}, {x + 0.33f, 0.7f}, {x, -0.4f}});
    }
    // Comes last because it may share its mesh with `end` and changes the surface.
    if (lane.control == ArmControl::Stop) Stencil(work.scenery, lane.path.PoseAt(lane.Length() - 4)).Write(Word::Stop);
}

void PaintArrows(Worksite& work, const Lane& lane) {
    const RoadProfile& profile = work.network.roads[lane.road].profile;
    if (profile.oneWay) {
        // A lane of 100 metres gets arrows at 8 and 48; 88 would be too close to its end.
        for (float distance = 8; distance < lane.Length() - 20; distance += 40) {
            Stencil(work.scenery, lane.path.PoseAt(distance)).Arrow(Turn::Straight);
        }
    }
    if (profile.lanes < 2 || lane.control == ArmControl::Free) return;
    Stencil stencil(work.scenery, lane.path.PoseAt(lane.Length() - 10));
    // All the turns that this lane allows go on one spot, except connectors that swing wide.
    for (int next : lane.successors) {
        const Lane& connector = work.network.lanes[next];
        if (!connector.swingsWide) stencil.Arrow(connector.turn);
    }
}

void PaintSiteApproach(Worksite& work, const Lane& lane, const LaneSite& passed) {
    // `passed.from` is measured along the lane, unlike `site.from`, which is measured along the
    // centre of the road. The two must not be mixed.
    const auto before = [&](float metres) { return Stencil(work.scenery, lane.path.PoseAt(passed.from - metres)); };
    const SiteKind kind = work.network.sites[passed.site].kind;
    if (kind == SiteKind::School) before(0).Write(Word::School);
    if (kind == SiteKind::RailCrossing) before(20).Write(Word::Railway);
    if (kind == SiteKind::RailCrossing || kind == SiteKind::Crosswalk) {
        before(3).Rectangle({-lane.width / 2, -0.2f}, {lane.width / 2, 0.2f});
    }
}

/// The lines of a highway or of a road that merely goes on run through the junction.
void PaintThrough(Worksite& work, const Junction& junction) {
    std::vector<const JunctionArm*> through;
    for (const JunctionArm& arm : junction.arms) {
        if (work.network.roads[arm.road].profile.kind != RoadKind::Ramp) through.push_back(&arm);
    }
    // Ramps do not count, so a highway with a ramp still has its two arms. With any other number
    // there is no single way through to paint.
    if (through.size() != 2) return;
    const float margin = junction.control == JunctionControl::Merge ? 0 : JunctionArm::kStopLine;
    // Where PaintRoad's lines stop: at the mouth itself for a merge, otherwise further along the
    // mouth's heading by the distance of the stop line.
    const auto laneEnd = [&](const JunctionArm* arm) { return arm->mouth.position + arm->mouth.forward * margin; };
    const Path path{{laneEnd(through[0]), laneEnd(through[1])}};
    // The first arm's profile serves for both, so the lines match best where the two roads are
    // alike.
    const RoadProfile& profile = work.network.roads[through[0]->road].profile;
    const LinePainter lines{work.scenery, path, 0, path.Length()};
    PaintLaneLines(lines, profile);
    // The edges are dashed here, though PaintRoad draws them solid.
    for (float side : {-1.f, 1.f}) lines.Dashed(side * profile.LanesHalfWidth(), kWhitePaint);
}

void PaintJunction(Worksite& work, const Junction& junction) {
    if (junction.control == JunctionControl::Merge || junction.control == JunctionControl::None)
        PaintThrough(work, junction);
    for (const JunctionArm& arm : junction.arms) {
        if (!arm.hasCrossing) continue;
        Stencil(work.scenery, arm.mouth).Zebra(arm.halfWidth, JunctionArm::kCrossingNear, JunctionArm::kCrossingFar);
    }
}

}  // namespace

void PaintMarkings(Worksite& work) {
    for (const Road& road : work.network.roads) {
        const GrowthStream stream(work, road.growth);
        PaintRoad(work, road);
        for (const Lot& lot : road.lots) PaintLot(work.scenery, lot);
    }
    for (const Lane& lane : work.network.lanes) {
        // Connectors cross the junction, where lanes would paint over each other; PaintJunction
        // does what is needed there.
        if (lane.IsConnector()) continue;
        PaintLaneEnd(work, lane);
        PaintArrows(work, lane);
        for (const LaneSite& passed : lane.sites) PaintSiteApproach(work, lane, passed);
    }
    for (const Junction& junction : work.network.junctions) PaintJunction(work, junction);
    for (const Site& site : work.network.sites) {
        if (site.kind != SiteKind::Crosswalk) continue;
        const Road& road = work.network.roads[site.road];
        // Painted once for each site, not for each lane that passes it. It fills the gap that
        // PaintRoad left, whose lines end a metre before and after.
        Stencil(work.scenery, road.centre.PoseAt(site.from)).Zebra(road.profile.HalfWidth(), 0, site.to - site.from);
    }
}

}  // namespace town
