/*
 * Builds the showroom from code, with its meshes shaped here and shaded mostly through vertex
 * colours. BuildShowroom lays out the turntable, the spawn point and the mirror, then calls the
 * helpers for cameras, room and light. The platform hangs under the turning base, so it can be
 * turned and rescaled while the room stays still. What is built here is wired into GarageColors,
 * GarageTurntable and ShowroomStage, which do the work at run time.
 */
#include "game/cars/garage/showroom/showroom_layout.h"

#include "engine/animation/camera/camera_director.h"
#include "engine/animation/camera/virtual_camera.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_camera_switcher.h"
#include "game/cars/garage/showroom/garage_colors.h"
#include "game/cars/garage/showroom/garage_turntable.h"
#include "game/cars/garage/showroom/showroom_stage.h"
#include "game/theme/palette.h"

namespace {

// Metres. The camera looks along +Z at a curved wall of bays. The wall rises well above the frame: on a tall screen
// the camera stands far off, most of all from a bus, and a lower wall showed its top edge and the dark behind it.
constexpr float kWallRadius = 10.5f, kWallHeight = 32, kDadoHeight = 0.9f;
constexpr float kPlatformRadius = 3.05f;
constexpr float kBayAngle = 12;  ///< Degrees.
// Gives 19 bays with the middle one, which cover 19 * 12 = 228 degrees and leave the wall open at
// the back.
constexpr int kBaysEachSide = 9;
// Flat bays that touch a circle of 10.5 m every 12 degrees meet at a width of 2 * 10.5 * tan(6°),
// about 2.207 m. Change the radius or the angle and this must follow, or gaps open between the
// bays.
constexpr float kBayWidth = 2.22f;
constexpr float kCarYaw = 126;  ///< Shows its front quarter.
constexpr float kFieldOfView = 26;

struct Scheme {
    Color wall, glow;
};
constexpr Scheme kSchemes[] = {
    {Color::Hex(0x3d63b8), Color::Hex(0x7fe3ff)},
    {Color::Hex(0x2f7f9c), Color::Hex(0xffd27a)},
    {Color::Hex(0x5a52b5), Color::Hex(0xffa8e6)},
};

/// Runs `shape` once for each bay, with the origin at the foot of the wall and -Z towards the room.
void ForEachBay(MeshBuilder& mesh, const std::function<void(int bay)>& shape) {
    for (int bay = -kBaysEachSide; bay <= kBaysEachSide; ++bay) {
        const Vec3 turn(0, bay * kBayAngle, 0);
        const auto at = mesh.Push(Euler(turn) * kForward * kWallRadius, turn);
        shape(bay);
    }
}

// An upright rectangle parallel to the bay's wall; a negative z brings it out from the wall into
// the room.
void ShapeSheet(MeshBuilder& mesh, Vec2 low, Vec2 high, float z) {
    mesh.Quad({low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z});
}

/// Panels that are brightest where the lamps wash them, and fade into the dark above.
MeshPtr WallPanels() {
    constexpr float kRows[] = {kDadoHeight, 1.9f, 2.9f, 3.9f, 4.9f, 5.9f, 7.9f, 10.9f, 14.9f, 20.9f, kWallHeight};
    MeshBuilder mesh;
    ForEachBay(mesh, [&](int) {
        // Each row stops 2.5 cm short of the next, which leaves a dark seam. Colour is set only at
        // the corners of the sheets, so the rows are closer together low down, where the light
        // falls off.
        for (size_t row = 0; row + 1 < std::size(kRows); ++row)
            ShapeSheet(mesh, {-kBayWidth / 2, kRows[row]}, {kBayWidth / 2, kRows[row + 1] - 0.025f}, 0);
    });
    mesh.Modify(0, [](Vertex& vertex) {
        // The light fades with height and to the sides. A corner 3.9 m up and 1.11 m aside gets
        // 0.48 * 0.99 = 0.47, and so a shade of about 0.58.
        const float wash = InverseLerp(7, 0.5f, vertex.position.y) * InverseLerp(11, 1, std::abs(vertex.position.x));
        vertex.color = kWhite.Shaded(Lerp(0.2f, 1, wash));
    });
    return mesh.Build();
}

MeshPtr Dado() {
    MeshBuilder mesh;
    // The dado shares the panels' wall colour in every scheme, so this shade alone makes it
    // darker.
    mesh.color = kWhite.Shaded(0.34f);
    ForEachBay(mesh, [&](int) {
        ShapeSheet(mesh, {-kBayWidth / 2, 0}, {kBayWidth / 2, kDadoHeight}, 0);
        // A post as high as the wall covers the joint with the next bay. Its front face stands 0.1
        // m out from the wall.
        mesh.Box({kBayWidth / 2, kWallHeight / 2, 0}, {0.26f, kWallHeight, 0.2f});
    });
    return mesh.Build();
}

/// Tubes of light on the wall, and their mirror images under the floor.
MeshPtr LightTubes() {
    MeshBuilder mesh;
    ForEachBay(mesh, [&](int) {
        for (const float up : {1.f, -1.f}) {
            // The second pass flips the height, so the same sheets hang below the floor and show
            // through it as reflections.
            const auto side = mesh.Push(Vec3(0), Vec3(0), {1, up, 1});
            // At 0.11 m out, the tube clears the front of the post behind it by a centimetre; any
            // nearer to the wall and the post would hide it.
            ShapeSheet(mesh, {kBayWidth / 2 - 0.03f, 1.2f}, {kBayWidth / 2 + 0.03f, 5.6f}, -0.11f);
            ShapeSheet(mesh, {-kBayWidth / 2, kDadoHeight - 0.04f}, {kBayWidth / 2, kDadoHeight}, -0.02f);
        }
    });
    return mesh.Build();
}

MeshPtr PlatformRing() {
    MeshBuilder mesh;
    // Lies 4 mm above the floor and the platform's top, which are both at height 0, so that the
    // surfaces do not flicker through each other. The stage scales only the platform's width and
    // depth, so this gap stays the same.
    mesh.Lathe({{kPlatformRadius + 0.05f, 0.004f}, {kPlatformRadius, 0.004f}}, 72);
    for (int mark = 0; mark < 36; ++mark) {
        const auto turned = mesh.Push(Vec3(0), {0, mark * 10.f, 0});
        mesh.Ground({0, 0.004f, kPlatformRadius - 0.14f}, {0.025f, 0.12f});
    }
    return mesh.Build();
}

void ShapeToolChest(MeshBuilder& mesh) {
    mesh.color = Color::Hex(0xb5202b);
    mesh.RoundedBox({0, 0.58f, -0.4f}, {1.3f, 0.95f, 0.55f}, 0.04f);
    mesh.color = Color::Hex(0x1a1d26);
    mesh.Box({0, 1.07f, -0.4f}, {1.36f, 0.05f, 0.6f});
    for (const float x : {-0.5f, 0.5f}) mesh.Box({x, 0.06f, -0.55f}, Vec3(0.12f));
    mesh.color = Color::Hex(0xc9d0dc);
    for (const float y : {0.3f, 0.52f, 0.72f, 0.9f}) mesh.Box({0, y, -0.68f}, {1.05f, 0.035f, 0.03f});
}

void ShapeTyreStacks(MeshBuilder& mesh) {
    mesh.color = Color::Hex(0x23262f);
    // Four tyres go on the left stack and three on the right. Tyre 5, for example, is the second
    // of the right stack: 5 % 4 = 1 puts it at 0.13 + 0.25 = 0.38 m.
    for (int tyre = 0; tyre < 7; ++tyre)
        mesh.Torus({tyre < 4 ? -0.42f : 0.4f, 0.13f + 0.25f * (tyre % 4), -0.55f}, 0.25f, 0.135f, 14, 6);
}

MeshPtr Workshop() {
    MeshBuilder mesh;
    ForEachBay(mesh, [&](int bay) {
        // The three bays in the middle stay empty, which keeps the wall straight behind the car
        // clear.
        if (bay == -2 || bay == 3 || bay == -5) ShapeToolChest(mesh);
        if (bay == 2 || bay == -3 || bay == 5) ShapeTyreStacks(mesh);
    });
    return mesh.Build();
}

/// Polished and slightly see-through, with a pool of light in the middle.
MeshPtr Floor(std::initializer_list<float> radii, Color middle, Color rim) {
    MeshBuilder mesh;
    MeshBuilder::Outline profile;
    for (const float radius : radii) profile.push_back({radius, 0});
    mesh.Lathe(profile, 48);
    mesh.Modify(0, [&](Vertex& vertex) {
        // The first radius must be the largest, since it sets where the rim colour is reached, at
        // 9 m at the furthest. In the room's floor the ring at 6 m is two thirds of the way from
        // middle to rim.
        vertex.color = Lerp(middle, rim, glm::length(vertex.position) / std::min(*radii.begin(), 9.f));
    });
    return mesh.Build();
}

MeshRenderer& AddPart(Object& parent, std::string_view name, MeshPtr mesh, MaterialPtr material = Material::Unlit()) {
    MeshRenderer& renderer = AddMesh(parent.AddChild(name), std::move(mesh), std::move(material));
    renderer.castsShadows = false;
    return renderer;
}

// The floor and the platform's top are both blended and lie at the same height, so depth cannot
// sort them and each needs an order of its own.
MaterialPtr Polish(int order) {
    MaterialPtr material = Material::Lit();
    material->blend = Blend::Alpha;
    material->order = order;
    return material;
}

void BuildRoom(Object& room, Object& platform) {
    AddPart(room, "Floor", Floor({30, 9, 6, 3, 0}, Color::Hex(0x38466e, 0.5f), Color::Hex(0x121a33, 0.86f)),
            Polish(-2));
    AddPart(platform, "Top",
            Floor({kPlatformRadius, 1.5f, 0}, Color::Hex(0x8d9bbd, 0.45f), Color::Hex(0x56648c, 0.55f)), Polish(-1));
    AddPart(room, "Workshop", Workshop(), Material::Lit(kWhite.Shaded(0.7f)));

    GarageColors& colors = room.Add<GarageColors>();
    // These four parts start with a plain unlit material; GarageColors puts the chosen scheme's
    // material in its place when it starts.
    colors.garage1 = AddPart(room, "Panels", WallPanels());
    colors.garage2 = AddPart(room, "Dado", Dado());
    colors.garage3 = AddPart(room, "Tubes", LightTubes());
    colors.garage4 = AddPart(platform, "Ring", PlatformRing());
    // Each scheme adds one entry to all four lists. GarageColors draws its index from the length
    // of the first list and uses it on the others, so the lists must stay equally long and in the
    // same order.
    for (const Scheme& scheme : kSchemes) {
        colors.garage1Colors.push_back(Material::Unlit(scheme.wall));
        colors.garage2Colors.push_back(Material::Unlit(scheme.wall));
        colors.garage3Colors.push_back(Material::Unlit(scheme.glow));
        colors.garage4Colors.push_back(Material::Unlit(scheme.glow));
    }
}

// Within the room this lights only the floor, the platform's top and the workshop; the panels,
// dado, tubes and ring are unlit and keep their own colours.
void BuildLighting(Object& room) {
    Atmosphere& air = room.Add<Atmosphere>();
    air.sky.horizon = Color::Hex(0xa9c4f0);
    air.sky.zenith = Color::Hex(0x1b2a55);
    air.ambientSky = Color::Hex(0x8f9ab5);
    air.ambientEquator = Color::Hex(0x99a0b5);
    air.ambientGround = Color::Hex(0x454d66);
    air.fogDensity = 0;
    room.AddChild("KeyLight", {}, {52, 24, 0}).Add<Light>().color = Color::Hex(0xfffaf0);
}

VirtualCamera& BuildCameras(Object& root, BaseGarage& garage) {
    // ShowroomStage copies this to the virtual camera in every late update, so a field of view set
    // on that camera directly would not last.
    garage.newFOV = kFieldOfView;
    garage.cameraPosition = root.AddChild("CameraRig");
    Object& eye = garage.cameraPosition->AddChild("Main Camera");
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = theme::kNight;
    // Centres the car in the room that the category strip, the name plate and the buttons leave.
    camera.lensShift = {0.17f, -0.12f};
    eye.Add<CameraDirector>();
    eye.Add<AudioListener>();

    GarageCameraSwitcher& switcher = root.AddChild("CameraSwitcher").Add<GarageCameraSwitcher>();
    switcher.ClassicCamera = root.AddChild("ClassicCamera");
    garage._vehicleChanged.Bind(switcher, &GarageCameraSwitcher::SwitchCameras);
    VirtualCamera& classic = switcher.ClassicCamera->Add<VirtualCamera>();
    classic.nearPlane = 1;
    classic.farPlane = 80;
    return classic;
}

}  // namespace

// Expects a root and a garage that are still without a showroom: each call adds a new set of
// objects and points the garage's camera and spawn point at them.
void BuildShowroom(Object& root, BaseGarage& garage) {
    Object& room = root.AddChild("Showroom");
    GarageTurntable& turntable = room.AddChild("Turntable").Add<GarageTurntable>();
    // The turntable turns this child rather than itself, so whatever should turn with the platform
    // belongs under it.
    turntable.garageBaseObject = turntable.Self().AddChild("Base");
    garage.carSpawnPoint = room.AddChild("CarSpawnPoint", {}, {0, kCarYaw, 0});

    ShowroomStage& stage = room.Add<ShowroomStage>();
    stage.garage = garage;
    stage.camera = BuildCameras(root, garage);
    stage.platform = turntable.garageBaseObject->AddChild("Platform");
    // The negative height scale turns whatever the stage hangs here upside down below the floor,
    // where it shows through as the car's reflection.
    stage.mirror = room.AddChild("Mirror").SetLocalScale({1, -1, 1});
    // BuildRoom dereferences the platform, so it has to come after the stage has been given one.
    BuildRoom(room, *stage.platform);
    BuildLighting(room);
}
