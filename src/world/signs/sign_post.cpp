#include "world/signs/sign_post.h"

#include <map>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kFaceSize = 1.7f;     // Metres: well over life size, to be read on a small screen.
constexpr float kLowestEdge = 2.1f;   // Metres above the pavement.
constexpr float kDrawDistance = 150;  // Metres.
constexpr float kBehindKerb = 0.7f;   // Metres.
constexpr Color kSteel = Color::Hex(0x9aa3ad);

/// A convex outline inside the unit square that the picture fills, found from where the picture is opaque.
MeshBuilder::Outline TraceOutline(const Texture& picture) {
    constexpr int kRows = 16;
    const auto opaque = [&](int x, int y) { return picture.Pixel(x, y).a > 0.5f; };
    const int middle = picture.Width() / 2;
    int top = 0;
    int bottom = picture.Height() - 1;
    while (top < bottom && !opaque(middle, top)) ++top;
    while (bottom > top && !opaque(middle, bottom)) --bottom;

    MeshBuilder::Outline outline(2 * (kRows + 1));
    for (int row = 0; row <= kRows; ++row) {
        const int y = top + (bottom - top) * row / kRows;
        int x = 0;
        while (x < middle - 1 && !opaque(x, y)) ++x;
        const Vec2 corner{0.5f - (x + 1.f) / picture.Width(), 0.5f - (y + 0.5f) / picture.Height()};
        outline[row] = corner;
        outline[outline.size() - 1 - row] = {-corner.x, corner.y};
    }
    return outline;
}

/// Drops the corners that lie on a straight edge.
MeshBuilder::Outline Simplified(const MeshBuilder::Outline& outline) {
    MeshBuilder::Outline kept{outline.front()};
    for (size_t i = 1; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - kept.back());
        const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        if (glm::dot(in, out) < 0.985f) kept.push_back(outline[i]);
    }
    return kept;
}

/// A plate one metre across, with the picture on its front and bare metal behind.
struct Plate {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    float height = 1;  ///< Of the picture's opaque part.
};

const MaterialPtr& Steel() {
    static const MaterialPtr steel = Material::Lit(kSteel);
    return steel;
}

Plate MakePlate(const std::string& face) {
    const TexturePtr picture = Texture::Load("Roadsigns/" + face);
    if (!picture) throw std::runtime_error("there is no road sign named " + face);
    picture->repeat = false;

    MeshBuilder mesh;
    mesh.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    mesh.slot = 1;
    MeshBuilder::Ring back;
    for (Vec2 corner : Simplified(TraceOutline(*picture))) back.emplace_back(corner, 0.01f);
    // The outline was all that was wanted of the pixels here; the upload decodes them again.
    picture->ReleasePixels();
    mesh.Polygon(back, kForward);

    // Unlit, like the reflective sheet it stands for: a sign must be as legible in shade and at night as in the sun.
    const MaterialPtr front = Material::Unlit(kWhite.Shaded(0.93f), picture, Blend::Cutout);
    return {mesh.Build(), {front, Steel()}, 2 * back.front().y};
}

const Plate& PlateOf(const std::string& face) {
    static std::map<std::string, Plate> plates;
    const auto found = plates.find(face);
    return found != plates.end() ? found->second : plates[face] = MakePlate(face);
}

const MeshPtr& UnitPole() {
    static const MeshPtr pole = [] {
        MeshBuilder mesh;
        mesh.Cylinder({0, -0.1f, 0}, kUp, 0.05f, 0.05f, 5, false);
        return mesh.Build();
    }();
    return pole;
}

}  // namespace

std::string signs::SpeedLimitFace(int milesPerHour) {
    return "SpeedLimit" + std::to_string(std::clamp(milesPerHour / 5 * 5, 10, 65));
}

Object& signs::AddFace(Object& parent, Vec3 localPosition, const std::string& face, float size) {
    const Plate& plate = PlateOf(face);
    Object& object = parent.AddChild(face, localPosition).SetLocalScale(Vec3{size});
    AddMesh(object, plate.mesh, plate.materials).drawDistance = kDrawDistance;
    return object;
}

Object& signs::AddPost(Object& parent, const PathPose& foot, const std::vector<std::string>& faces) {
    Object& post = parent.AddChild("Sign").SetPose({foot.position, Euler(0, foot.Yaw(), 0)});
    post.Add<SignPost>().faces = faces;
    float top = kLowestEdge;
    for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
        const float size = std::next(face) == faces.rend() ? kFaceSize : kFaceSize * 0.75f;
        const float height = PlateOf(*face).height * size;
        AddFace(post, {0, top + height / 2, -0.08f}, *face, size);
        top += height + 0.05f;
    }
    Object& pole = post.AddChild("Pole").SetLocalScale({1, top - 0.3f, 1});
    AddMesh(pole, UnitPole(), Steel()).drawDistance = kDrawDistance;
    return post;
}

void signs::PrepareFace(const std::string& face) {
    PlateOf(face);
}

PathPose signs::Roadside(const RoadNetwork& network, LanePoint place) {
    const Lane& lane = network.lanes.at(place.lane);
    PathPose pose = network.PoseAt(place);
    if (lane.IsConnector()) return Roadside(network, {lane.successors.front(), 0});

    const Road& road = network.roads[lane.road];
    const float along = road.centre.Project(pose.position).distance;
    const float kerb = road.KerbOffset(lane.forward ? Side::Right : Side::Left, along);
    // Beside a deep lot the kerb is out of sight, so the post stands where the plain kerb would be.
    const bool inLot = kerb > road.profile.HalfWidth() + 4;
    const float offset = inLot ? road.profile.HalfWidth() : kerb;
    pose = pose.Shifted(offset + kBehindKerb - road.profile.LaneOffset(lane.index));
    if (!inLot) pose.position.y += RoadNetwork::kKerbHeight;
    return pose;
}

void signs::ClearAround(const PathPose& foot, float radius) {
    for (SignPost* post : FindComponents<SignPost>()) {
        Object& object = post->Self();
        const bool near = glm::distance(object.Position(), foot.position) < radius;
        if (near && glm::dot(object.Forward(), foot.forward) > 0.5f) object.SetActive(false);
    }
}
