/*
 * Builds traffic lights out of simple meshes and switches their lamps. AddSignals places a mast
 * across the junction and a short post at the stop line, hangs heads on both through
 * AddSignalHead, and returns them for the caller to drive with Show. Meshes and materials that are
 * the same for all heads are made once and kept in statics, while poles and name plates are built
 * to measure. Drivers look along +Z, so whatever they must see lies towards -Z.
 */
#include "world/signs/signal_head.h"

#include <map>
#include <memory>

#include "engine/render/halo.h"
#include "engine/render/mesh_builder.h"
#include "engine/text/world_text.h"
#include "world/props/surfaces.h"
#include "world/signs/sign_post.h"

namespace {

constexpr float kLampSpacing = 0.6f;  // Metres.
constexpr float kLensRadius = 0.25f;
constexpr float kMastHeight = 6.6f;
constexpr float kDrawDistance = 220;
constexpr Color kLampColors[] = {Color::Hex(0xff2a1f), Color::Hex(0xffb81c), Color::Hex(0x1cf58a)};
constexpr Color kHousing = Color::Hex(0x1b1e24);
constexpr Color kBorder = Color::Hex(0xf5c21b);
constexpr Color kMast = Color::Hex(0x56616d);

// Lamp 0 is the top one, at 0.6 m, then 0 and -0.6. The order matches kLampColors and
// SignalHead::Aspect, so the three must change together.
Vec3 LensCentre(int lamp) {
    return {0, (1 - lamp) * kLampSpacing, -0.22f};
}

const MaterialPtr& Matte() {
    static const MaterialPtr material = Material::Lit();
    return material;
}

MeshPtr MakeHousing() {
    MeshBuilder mesh;
    mesh.color = kBorder;
    // The dark board shares this one's centre but is smaller and thicker, so it hides all of the
    // yellow except a rim.
    mesh.Box({0, 0, 0.12f}, {1.0f, 2.2f, 0.04f});
    mesh.color = kHousing;
    mesh.Box({0, 0, 0.12f}, {0.86f, 2.06f, 0.08f});
    mesh.Box({0, 0, 0}, {0.62f, 1.84f, 0.4f});
    for (int lamp = 0; lamp < 3; ++lamp) {
        mesh.color = kHousing;
        mesh.Box(LensCentre(lamp) + Vec3{0, kLensRadius + 0.03f, -0.1f}, {0.56f, 0.03f, 0.26f});
        // An unlit lens stays visible as a dark tint of its colour. It is part of the housing and
        // is never switched.
        mesh.color = kLampColors[lamp].Shaded(0.22f);
        mesh.Disc(LensCentre(lamp), -kForward, kLensRadius, 10);
    }
    return mesh.Build();
}

Object& AddLamp(Object& head, int lamp) {
    static const MeshPtr lens = [] {
        MeshBuilder mesh;
        // Sits 2 cm in front of the housing's dim disc, so that the lit lens covers it instead of
        // flickering through it.
        mesh.Disc({0, 0, -0.02f}, -kForward, kLensRadius, 10);
        return mesh.Build();
    }();
    static const MaterialPtr lit[] = {Material::Unlit(kLampColors[0]), Material::Unlit(kLampColors[1]),
                                      Material::Unlit(kLampColors[2])};
    Object& object = head.AddChild("Lamp", LensCentre(lamp));
    AddMesh(object, lens, lit[lamp]).drawDistance = kDrawDistance;
    AddHalo(object.AddChild("Glow"), {0, 0, -0.12f}, 1.3f, kLampColors[lamp].WithAlpha(0.6f)).drawDistance =
        kDrawDistance;
    // The glow is a child of the lamp, so one switch serves for both. Starting inactive is what
    // makes a new head dark.
    return object.SetActive(false);
}

/// A pole with an arm that reaches `reach` metres to the left.
Object& AddPole(Object& parent, const PathPose& foot, float height, float reach) {
    MeshBuilder mesh;
    mesh.color = kMast;
    // A pole that carries an arm is about twice as thick. A reach of zero or less gives a plain
    // post.
    const float radius = reach > 0 ? 0.19f : 0.09f;
    // The foot starts 0.2 m below the ground, which leaves no gap where the pavement slopes.
    mesh.Cylinder({0, -0.2f, 0}, {0, 0.6f, 0}, radius * 1.6f, radius * 1.3f, 6);
    mesh.Cylinder({0, 0, 0}, {0, height + 0.4f, 0}, radius, radius * 0.75f, 6);
    if (reach > 0) mesh.Cylinder({0, height - 0.3f, 0}, {-reach, height + 0.1f, 0}, 0.13f, 0.08f, 6);
    Object& pole = parent.AddChild("Signal").SetPose({foot.position, Euler(0, foot.Yaw(), 0)});
    AddMesh(pole, mesh.Build(), Matte()).drawDistance = kDrawDistance;
    return pole;
}

/// A green plate with a street's name, hung on a mast.
void AddNamePlate(Object& mast, const std::string& street) {
    constexpr float kLetterHeight = 0.5f, kMargin = 0.22f;  // Metres.
    static const MaterialPtr green = Material::Unlit(Color::Hex(0x0f7a4a));
    // The plates of one street share their name's picture while its town stands; the town's last plate takes it away.
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> names;
    // The map holds weak pointers, so the plates alone keep a picture alive. `lock` gives null for
    // a new street as well as for one whose plates are all gone.
    MaterialPtr name = names[street].lock();
    if (!name) {
        // The lookup above has just added an empty entry for this street, and that counts as
        // expired too. It is erased with the rest, so the new material must be stored through a
        // fresh lookup.
        std::erase_if(names, [](const auto& entry) { return entry.second.expired(); });
        name = Material::Unlit(kWhite, text::Picture(street, text::Font::Road, 48), Blend::Alpha);
        names[street] = name;
    }
    const TexturePtr picture = name->GetTexture("_MainTex");
    // The width follows the picture's shape: one of 480 by 96 pixels becomes 2.5 by 0.5 m.
    const Vec2 size{kLetterHeight * picture->Width() / picture->Height(), kLetterHeight};

    MeshBuilder mesh;
    mesh.Box(Vec3{0}, {size + kMargin, 0.05f});
    mesh.slot = 1;
    props::Panel(mesh, {0, -size.y / 2, -0.06f}, size);
    // Puts the right end of the name 0.45 m to the left of the pole, however long the name is.
    Object& plate = mast.AddChild("StreetName", {-size.x / 2 - 0.45f, kMastHeight - 0.25f, -0.2f});
    AddMesh(plate, mesh.Build(), {green, name}).drawDistance = 90;
}

/// Behind the far kerb on the driver's right, where it stays in view from the stop line.
PathPose MastFoot(const Junction& junction, int index) {
    constexpr float kBehindKerb = 0.8f;
    const JunctionArm& arm = junction.arms[index];
    const PathPose arriving = arm.mouth.Reversed();
    for (const JunctionArm& across : junction.arms) {
        // Looks for an arm that leads out within about 26 degrees of the driver's heading. The arm
        // the driver comes from points the opposite way and drops out here.
        if (glm::dot(across.mouth.forward, arriving.forward) < 0.9f) continue;
        return {across.mouth.Shifted(across.halfWidth + kBehindKerb).position, arriving.forward};
    }
    // With no road straight ahead, the next arm's corner serves as the far kerb. The foot goes to
    // the place on it nearest to a point 2 m right of the arriving road's edge, then 0.8 m further
    // on.
    const Path& farKerb = junction.arms[(index + 1) % junction.arms.size()].corner;
    const Vec3 foot = farKerb.PointAt(farKerb.Project(arriving.Shifted(arm.halfWidth + 2).position).distance);
    return {foot + arriving.forward * kBehindKerb, arriving.forward};
}

}  // namespace

void SignalHead::Show(Aspect aspect) {
    // Dark is 3 and matches no lamp, so it turns all of them off.
    for (int lamp = 0; lamp < 3; ++lamp) lamps[lamp]->SetActive(lamp == static_cast<int>(aspect));
}

SignalHead& signs::AddSignalHead(Object& parent, Vec3 localPosition, float scale) {
    static const MeshPtr housing = MakeHousing();
    Object& object = parent.AddChild("Head", localPosition).SetLocalScale(Vec3{scale});
    AddMesh(object, housing, Matte()).drawDistance = kDrawDistance;
    SignalHead& head = object.Add<SignalHead>();
    for (int lamp = 0; lamp < 3; ++lamp) head.lamps[lamp] = AddLamp(object, lamp);
    return head;
}

std::vector<SignalHead*> signs::AddSignals(Object& parent, const RoadNetwork& network, const Junction& junction,
                                           int arm) {
    // `at` throws for a bad arm number, and the unchecked indexing by `arm` further down relies on
    // that.
    const std::vector<int>& lanes = junction.arms.at(arm).lanesIn;
    if (lanes.empty()) return {};

    const PathPose foot = MastFoot(junction, arm);
    // Metres to the right of the mast's foot at which a lane ends; negative for lanes on its left.
    const auto across = [&](int lane) {
        return glm::dot(network.lanes[lane].path.End().position - foot.position, foot.Right());
    };
    // The arm ends half a metre past the last lane: a lane that ends 7 m to the left gives a reach
    // of 7.5. This needs `lanesIn` to run from the kerb inwards, as the post below also does when
    // it takes the first lane.
    Object& mast = AddPole(parent, foot, kMastHeight, 0.5f - across(lanes.back()));
    const JunctionArm& left = junction.arms[(arm + 1) % junction.arms.size()];
    // Adding the size before taking one away keeps arm 0 from wrapping: of four arms it gives 3.
    const JunctionArm& right = junction.arms[(arm + junction.arms.size() - 1) % junction.arms.size()];
    // The plate names the street being crossed. A left arm within 60 degrees of straight ahead is
    // taken for the road going on, and then the right arm gives the name.
    const bool leftCrosses = glm::dot(left.mouth.forward, foot.forward) < 0.5f;
    AddNamePlate(mast, network.roads[(leftCrosses ? left : right).road].name);
    std::vector<SignalHead*> heads;
    for (int lane : lanes) heads.push_back(&AddSignalHead(mast, {across(lane), kMastHeight - 0.1f, -0.35f}, 1.2f));

    // The end of the first lane is the stop line. This head comes last in the result, after those
    // over the lanes.
    Object& post = AddPole(parent, Roadside(network, {lanes.front(), network.lanes[lanes.front()].Length()}), 3, 0);
    heads.push_back(&AddSignalHead(post, {0, 3, -0.25f}, 0.7f));
    return heads;
}
