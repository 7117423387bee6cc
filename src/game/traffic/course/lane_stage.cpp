/*
 * Turns distances along a lane and offsets across it into objects, trigger volumes, signs and
 * paint. The bands build on one another from the road's profile, and PoseAt maps a distance and an
 * offset to a place, which the drawing and placing methods share. Long shapes are cut at the
 * lane's path points so that straight pieces follow a bend. The feature's builder adds the course
 * to this: it converts between route and lane distances and records demands in the shared rules.
 */
#include "game/traffic/course/lane_stage.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/text/localisation.h"
#include "engine/text/world_text.h"
#include "game/traffic/lanes/lane_closure.h"
#include "game/traffic/level_link.h"
#include "game/traffic/roadsigns.h"
#include "game/traffic/zones/car_zone.h"
#include "world/signs/sign_post.h"

namespace {

// Metres.
constexpr float kVolumeHeight = 3;
constexpr float kVolumePiece = 6;
// Raises paint off the road; words are raised twice as far so that they show on top of painted
// areas.
constexpr float kPaintLift = 0.025f;
constexpr float kLineWidth = 0.22f;
constexpr float kStripeSpacing = 2;
constexpr float kSignLead = 12;
constexpr float kPaintDrawDistance = 150;

constexpr int kSpeedTolerance = 3;  // Miles an hour.

const MaterialPtr& PaintMaterial() {
    // Made once, on first use, and shared by all the paint.
    static const MaterialPtr paint = [] {
        MaterialPtr material = Material::Lit();
        material->depthBias = 3;
        material->getsWet = true;
        return material;
    }();
    return paint;
}

Stretch AlongLane(const CoursePlan& plan, const CoursePlan::Placed& placed) {
    const float start = plan.route.Legs().at(placed.leg).start;
    // Route distances become lane distances: with a leg that starts at 200, a stretch from 230 to
    // 290 becomes 30 to 90. Ask does the reverse.
    return {placed.stretch.from - start, placed.stretch.to - start};
}

}  // namespace

int EnforcedLimit(int signedMph) {
    // The tolerance is added before the conversion and the result is rounded up, so rounding never
    // makes the limit stricter. A sign of 20 is enforced as RuleSpeed(23).
    return static_cast<int>(std::ceil(RuleSpeed(static_cast<float>(signedMph + kSpeedTolerance))));
}

LaneStage::LaneStage(Object& root, const RoadNetwork& network, int lane)
    : root(root), network(network), lane(network.lanes.at(lane)), road(network.roads.at(this->lane.road)) {}

Band LaneStage::Carriageway() const {
    // The lanes end where the strip begins. With one lane of 3.5 m each way and no median, this
    // gives {-1.75, 1.75} and Oncoming gives {-5.25, -1.75}.
    const float right = Strip().left;
    return {right - static_cast<float>(road.profile.lanes) * lane.width, right};
}

Band LaneStage::Median() const {
    return {Carriageway().left - road.profile.median, Carriageway().left};
}

Band LaneStage::Oncoming() const {
    // Takes the other side to be as wide as this one.
    return {Median().left - Carriageway().Width(), Median().left};
}

Band LaneStage::Strip() const {
    return {road.profile.LanesHalfWidth() - road.profile.LaneOffset(lane.index), WholeRoad().right};
}

Band LaneStage::WholeRoad() const {
    // Offsets count from the lane's middle, so the road's centre lies at minus the lane's own
    // offset.
    const float centre = -road.profile.LaneOffset(lane.index);
    return {centre - road.profile.HalfWidth(), centre + road.profile.HalfWidth()};
}

PathPose LaneStage::PoseAt(float distance, float offset) const {
    PathPose pose = lane.path.PoseAt(distance).Shifted(offset);
    // Past an end the road is continued in a straight line: at 105 on a lane of 100 m the pose
    // moves 5 m forward, and at -3 it moves 3 m back.
    pose.position += pose.forward * (distance - Clamp(distance, 0, lane.Length()));
    return pose;
}

Object& LaneStage::Place(std::string_view name, float distance, float offset, float yaw, Object* parent) const {
    PathPose pose = PoseAt(distance, offset);
    if (offset > WholeRoad().right || offset < WholeRoad().left) pose.position.y += RoadNetwork::kKerbHeight;
    return (parent ? *parent : root)
        .AddChild(name)
        .SetPose({pose.position, LookRotation(pose.forward) * Euler(0, yaw, 0)});
}

std::vector<float> LaneStage::Cuts(Stretch along, float shortestPiece) const {
    std::vector<float> cuts{along.from};
    for (float distance : lane.path.Distances()) {
        // A cut must leave more than the shortest piece on both sides. With points at 5, 9, 14 and
        // 30, a stretch from 4 to 24 and pieces of 6, the cuts are 4, 14 and 24. A shorter stretch
        // stays whole.
        if (distance > cuts.back() + shortestPiece && distance < along.to - shortestPiece) cuts.push_back(distance);
    }
    cuts.push_back(along.to);
    return cuts;
}

Object& LaneStage::Volume(std::string_view name, Stretch along, Band across, Object* parent) const {
    Object& volume = (parent ? *parent : root).AddChild(name);
    const std::vector<float> cuts = Cuts(along, kVolumePiece);
    for (size_t i = 1; i < cuts.size(); ++i) {
        const Vec3 from = PoseAt(cuts[i - 1], across.Middle()).position;
        const Vec3 to = PoseAt(cuts[i], across.Middle()).position;
        // The first piece is the returned object itself, so a zone added to it sits there, and the
        // further pieces are children marked as its parts. The object's position is therefore the
        // middle of the first piece, not of the whole.
        Object& piece = i == 1 ? volume : volume.AddChild("Part");
        // The direction comes from the two ends, so a stretch must not have zero length.
        piece.SetPose({(from + to) / 2.0f, LookRotation(to - from)});
        AddTriggerBox(piece, {across.Width(), kVolumeHeight, glm::distance(from, to)}, {0, kVolumeHeight / 2, 0});
        if (i > 1) piece.Add<ZonePart>();
    }
    return volume;
}

void LaneStage::Sign(float distance, const std::vector<std::string>& faces) const {
    const PathPose foot = signs::Roadside(network, {lane.id, distance});
    signs::ClearAround(foot, 3);
    signs::AddPost(root, foot, faces);
}

void LaneStage::AddPaint(MeshBuilder& mesh) const {
    // The mesh is built from road positions but hangs under the root, so it fits the road only
    // while the root adds no shift or turn of its own.
    MeshRenderer& renderer = AddMesh(root.AddChild("Paint", kUp * kPaintLift), mesh.Build(), PaintMaterial());
    renderer.castsShadows = false;
    renderer.drawDistance = kPaintDrawDistance;
}

void LaneStage::Paint(Stretch along, Band across, Color color) const {
    MeshBuilder::Ring path;
    // Cut more finely than volumes, at 1 m, because a gap between paint and bend would be seen.
    for (float distance : Cuts(along, 1)) path.push_back(PoseAt(distance, across.Middle()).position);
    MeshBuilder mesh;
    mesh.color = color;
    mesh.Ribbon(path, across.Width());
    AddPaint(mesh);
}

void LaneStage::PaintLine(Stretch along, float offset, Color color) const {
    Paint(along, {offset - kLineWidth / 2, offset + kLineWidth / 2}, color);
}

void LaneStage::PaintHatch(Stretch along, Band across, Color color) const {
    MeshBuilder mesh;
    mesh.color = color;
    const auto line = [&](float from, float fromOffset, float to, float toOffset) {
        mesh.Ribbon({PoseAt(from, fromOffset).position, PoseAt(to, toOffset).position}, kLineWidth);
    };
    for (float end : {along.from, along.to}) line(end, across.left, end, across.right);
    // The 0.01 keeps rounding from losing the last stripe. A stretch of 10 m gets five; a
    // remainder under 2 m gets none.
    for (float at = along.from; at + kStripeSpacing <= along.to + 0.01f; at += kStripeSpacing) {
        line(at, across.left, at + kStripeSpacing, across.right);
    }
    AddPaint(mesh);
    // The edges are painted as lines of their own, which follow a bend, unlike the straight
    // stripes.
    for (float edge : {across.left, across.right}) PaintLine(along, edge, color);
}

void LaneStage::PaintWords(std::string_view key, float distance, Band across, Color color) const {
    Object& object = Place("Words", distance, across.Middle());
    object.SetPosition(object.Position() + kUp * 2.0f * kPaintLift).SetLocalScale({1, 3, 1}).Rotate({90, 0, 0});
    WorldText& words = object.Add<WorldText>();
    words.text = Tr(key);
    words.font = text::Font::Road;
    words.color = color;
    // Longer text gets smaller letters to fit the band: across 3 m, a length of 10 gives 0.45.
    // Anything under 5 counts as 5, which caps the size at 0.9 and avoids dividing by zero.
    words.size = across.Width() * 1.5f / static_cast<float>(std::max<size_t>(words.text.size(), 5));
    words.drawDistance = kPaintDrawDistance;
}

void LaneStage::CloseCarriageway() const {
    root.Add<LaneClosure>(lane.forward ? road.forwardLanes : road.backwardLanes);
}

void LaneStage::CloseRoad() const {
    root.Add<LaneClosure>(road.forwardLanes);
    root.Add<LaneClosure>(road.backwardLanes);
}

void LaneStage::ClearParking(Stretch along, Band across) const {
    const float radius = across.Width() / 2 + 3.5f;
    // Overlapping circles every 3 m, run on past the end so that it is covered too. From 116 to
    // 144 the last one is centred on 146.
    for (float distance = along.from; distance < along.to + 3; distance += 3) {
        TrafficLevel::parkingKeptClear.Raise(root, PoseAt(distance, across.Middle()).position, radius);
    }
}

FeatureBuilder::FeatureBuilder(Object& root, const CoursePlan& plan, const CoursePlan::Placed& placed,
                               CourseRules& rules)
    : LaneStage(root, plan.route.Network(), plan.route.Legs().at(placed.leg).lane),
      stretch(AlongLane(plan, placed)),
      plan(plan),
      placed(placed),
      rules(rules) {}

const Lane& FeatureBuilder::Connector() const {
    // Needs a leg after the placed one.
    return network.lanes.at(plan.route.Legs().at(placed.leg + 1).lane);
}

void FeatureBuilder::Announce(std::vector<std::string> faces) const {
    if (faces.empty()) faces.push_back(placed.feature->Face());
    Sign(stretch.from - kSignLead, faces);
}

RoadDemand& FeatureBuilder::Ask(RoadDemand::Kind kind, Stretch along, float value) const {
    const float start = plan.route.Legs().at(placed.leg).start;
    // Use the returned reference at once, since a later Ask may move the stored demands.
    return rules.demands.emplace_back(RoadDemand{kind, start + along.from, start + along.to, value});
}

void FeatureBuilder::AskAtMost(float mph, Stretch along) const {
    Ask(RoadDemand::Kind::MaxSpeed, along, MetresPerSecond(mph));
}

void FeatureBuilder::AskAtLeast(float mph, Stretch along) const {
    Ask(RoadDemand::Kind::MinSpeed, along, MetresPerSecond(mph));
}

void FeatureBuilder::AskToWait(float line, std::function<bool()> mayGo) const {
    Paint({line, line + 0.6f}, Carriageway().Inset(0.2f), road_paint::kWhite);
    // The wait covers the 8 m before the line. `mayGo` moves into the demand and runs after this
    // call has returned, so it must own whatever it reads.
    Ask(RoadDemand::Kind::Wait, {line - 8, line}).aspect = [mayGo = std::move(mayGo)] {
        return mayGo() ? RoadDemand::Aspect::Go : RoadDemand::Aspect::Stop;
    };
}
