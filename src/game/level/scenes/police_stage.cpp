/*
 * Builds a roadside police stop out of code: road, trees, street furniture, patrol car and camera.
 * `Register` only stores `BuildScene` under the script's scene name. `BuildScene` then makes the
 * script with its three sounds and hands it `BuildStage` and `BuildPoliceCar` as functions,
 * without calling either. Each of these adds a component to the root it is given and fills it with
 * the objects to be switched or used as places. Stage coordinates are local: the road runs along
 * z, and the stopped car stands on the +x side.
 */
#include "game/level/scenes/police_stage.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/level_results.h"
#include "game/level/session/police/cop_busting_script.h"
#include "world/cars/car_model.h"
#include "world/cars/fleet.h"
#include "world/props/obstacle.h"
#include "world/props/surfaces.h"
#include "world/props/vegetation.h"

namespace police_stage {
namespace {

// The stage stands far outside the town, where no level's camera looks. Metres.
constexpr Vec3 kStagePlace{5200, 0, 5200};
constexpr float kRoadLength = 220;
constexpr float kCarriageway = 7.4f;
constexpr float kPavement = 3.5f;
constexpr float kVerge = 30;

constexpr Color kAsphalt = Color::Hex(0x4a4d55);
constexpr Color kKerb = Color::Hex(0xc9c6bd);
constexpr Color kPaving = Color::Hex(0xd8cfbd);
constexpr Color kGrass = Color::Hex(0x6fae4e);
constexpr Color kLine = Color::Hex(0xf2f2ee);
constexpr Color kCentreLine = Color::Hex(0xf5c431);
constexpr Color kPoliceRed = Color::Hex(0xff2a2a);
constexpr Color kPoliceBlue = Color::Hex(0x2a6bff);

MeshRenderer& AddLitMesh(Object& object, MeshBuilder& mesh) {
    // Created on the first call and shared by every mesh that is added through here.
    static const MaterialPtr material = Material::Lit();
    return AddMesh(object, mesh.Build(), material);
}

/// A straight two-lane road with kerbs, pavements and verges, whose surface cars drive on.
void AddRoad(Object& stage) {
    Object& road = stage.AddChild("Road");
    road.tag = "Street";
    const float half = kCarriageway / 2;
    // The box is 1 m thick and centred half a metre down, so its top lies level with the asphalt
    // at y = 0. Kerbs and pavements are drawn but add no collider here.
    road.Add<BoxCollider>(Vec3(2 * (half + kPavement + kVerge), 1, kRoadLength), Vec3(0, -0.5f, 0));
    MeshBuilder mesh;
    mesh.color = kGrass;
    mesh.Ground({0, -0.02f, 0}, {2 * (half + kPavement + kVerge), kRoadLength});
    mesh.color = kAsphalt;
    mesh.Ground({0, 0, 0}, {kCarriageway, kRoadLength});
    for (float side : {-1.f, 1.f}) {
        mesh.color = kKerb;
        mesh.Box({side * (half + 0.1f), 0.07f, 0}, {0.2f, 0.14f, kRoadLength});
        mesh.color = kPaving;
        mesh.Box({side * (half + 0.2f + kPavement / 2), 0.07f, 0}, {kPavement, 0.14f, kRoadLength});
        mesh.color = kLine;
        mesh.Ground({side * (half - 0.35f), 0.01f, 0}, {0.15f, kRoadLength});
    }
    mesh.color = kCentreLine;
    // Dashes of 3 m with gaps of 3 m. The added 1.5 is half a dash, so the first one covers -110
    // to -107 and starts flush with the road's end.
    for (float z = -kRoadLength / 2; z < kRoadLength / 2; z += 6) mesh.Ground({0, 0.01f, z + 1.5f}, {0.15f, 3});
    AddLitMesh(road, mesh).castsShadows = false;
}

void AddTrees(Object& stage) {
    const props::Plant plants[] = {props::Plant::StreetTree, props::Plant::Oak, props::Plant::Palm,
                                   props::Plant::Blossom};
    // Counts across both sides, so neighbours differ: the first row gets a street tree and an oak,
    // the next a palm and a blossom. The `side * 3` below staggers each pair by 6 m.
    int index = 0;
    for (float z = -60; z <= 60; z += 11) {
        for (float side : {-1.f, 1.f}) {
            const props::PlantModel& model = props::ModelOf(plants[index++ % std::size(plants)]);
            Object& tree = stage.AddChild("Tree", {side * (kCarriageway / 2 + kPavement + 2.5f), 0, z + side * 3});
            AddMesh(tree, Mesh::Create(model.levels[0]), props::SurfaceMaterials());
        }
    }
    for (float z : {-28.f, 4.f, 36.f}) {
        props::AddObstacle(stage, props::Furniture::StreetLamp, {{kCarriageway / 2 + 0.8f, 0, z}, Euler(0, -90, 0)});
    }
    // 0.14 is the top of the paving, on which the bench and the hydrant stand.
    props::AddObstacle(stage, props::Furniture::Bench, {{kCarriageway / 2 + 2.4f, 0.14f, -6}, Euler(0, -90, 0)});
    props::AddObstacle(stage, props::Furniture::Hydrant, {{kCarriageway / 2 + 0.9f, 0.14f, 9}, Euler(0, -90, 0)});
}

/// A lamp of the light bar; `flash` is what the siren switches.
void AddLamp(Object& bar, const char* name, Vec3 at, Color color, std::vector<Ref<Object>>& flashes) {
    Object& lamp = bar.AddChild(name, at);
    MeshBuilder mesh;
    mesh.color = color;
    mesh.glow = 1;
    mesh.RoundedBox(Vec3(0), {0.5f, 0.14f, 0.24f}, 0.05f);
    // Mesh and halo both belong to the lamp's object, so switching that one object takes both
    // along.
    AddLitMesh(lamp, mesh).castsShadows = false;
    AddHalo(lamp, Vec3(0, 0.05f, 0), 1.6f, color.WithAlpha(0.85f));
    flashes.push_back(lamp);
}

/// A patrol car of the traffic fleet, with a light bar whose lamps flash, and a light that colours the road at night.
void BuildPoliceCar(Object& root) {
    const CarDescription& car = fleet::ForRole("police");
    BuildParkedCar(root, car);
    // The collider, the light bar and the light are placed from the measured size, so they still
    // fit if the fleet gives another car for this role.
    const CarDimensions size = MeasureCar(car);
    root.Add<BoxCollider>(size.size, kUp * (size.size.y / 2));

    CopBustingCopCarLightTurnOnOffManager& lights = root.Add<CopBustingCopCarLightTurnOnOffManager>();
    Object& bar = root.AddChild("LightBar", {0, size.size.y + 0.05f, -0.1f * size.size.z});
    MeshBuilder base;
    base.color = Color::Hex(0x24262b);
    base.RoundedBox(Vec3(0), {1.2f, 0.08f, 0.3f}, 0.03f);
    AddLitMesh(bar, base);
    AddLamp(bar, "Siren red", {-0.3f, 0.1f, 0}, kPoliceRed, lights.sirenGO);
    AddLamp(bar, "Siren blue", {0.3f, 0.1f, 0}, kPoliceBlue, lights.sirenGO);
    // One point light, a metre above the roof, stands for both lamps; it is blue and is handed
    // over apart from them.
    Object& light = root.AddChild("Light", {0, size.size.y + 1, 0});
    Light& pool = light.Add<Light>();
    pool.kind = Light::Kind::Point;
    pool.color = kPoliceBlue;
    pool.intensity = 1.4f;
    pool.range = 9;
    pool.castsShadows = false;
    lights.lightGO = light;
}

/// The staged stop: the player's car pulled over at the kerb, the police behind it, and a camera that frames both.
void BuildStage(Object& root) {
    CopBustingPrefabData& data = root.Add<CopBustingPrefabData>();
    // The scenery hangs under one object, apart from the car spots and the camera, so that it can
    // be handled as a whole.
    Object& props = root.AddChild("Props");
    data.parentGO = props;
    AddRoad(props);
    AddTrees(props);
    for (float z : {-16.f, -17.5f, -19.f}) {
        // The cones slant towards the kerb as they go back: x is 0.9 at z = -16, 1.5 at -17.5 and
        // 2.1 at -19.
        props::AddObstacle(props, props::Furniture::Cone, {{kCarriageway / 2 - 2.8f - (z + 16) * 0.4f, 0, z}, {}});
    }

    // A quarter of the carriageway is the middle of the right-hand lane: 1.85 of 7.4 m.
    const float kerbLane = kCarriageway / 4;
    data.playerCarParentTransform = root.AddChild("CarSpot", {kerbLane, 0, 0});
    // The first patrol car stands in line behind the player's; the second, further back, is turned
    // 12 degrees and stands at x = -0.75, over the centre line.
    data.policeCarTransforms = {root.AddChild("PoliceSpot", {kerbLane, 0, -8.5f}),
                                root.AddChild("PoliceSpot", {kerbLane - 2.6f, 0, -15}, {0, 12, 0})};

    Object& camera = root.AddChild("StageCamera", {-3.8f, 2.4f, 7.5f});
    // `LookAt` is given a world point, so the local one is converted; the root must already stand
    // in its final place. The aim lies between the player's car and the first patrol car.
    camera.LookAt(root.PointToWorld({kerbLane, 0.9f, -3.5f}));
    Camera& view = camera.Add<Camera>();
    view.fieldOfView = 50;
    data.cameraGO = camera;
    camera.SetActive(false);
    // Comes last, for it can only reach children that already exist; whatever is added to the
    // stage later needs its layer set separately.
    root.SetLayer(LayerNamed(VNLGameConstants::LAYERNAME_CopBusting), true);
}

AudioSource& AddSource(Object& parent, const char* name) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    // Keeps the source silent when the scene loads; it sounds only once it is told to play.
    source.playOnEnable = false;
    return source;
}

void BuildScene(Object& root) {
    Object& police = root.AddChild("CopBusting");
    // This object alone carries the offset from the town, which leaves the builders free to use
    // small local coordinates.
    Object& place = root.AddChild("StagePlace", kStagePlace);
    CopBustingScript& script = police.Add<CopBustingScript>();
    script.policeSirenLowToHighAudioSource = AddSource(police, "SirenRising");
    script.policeSirenAudioSource = AddSource(police, "Siren");
    script.policeRadioAudioSource = AddSource(police, "Radio");
    script.copBustingSceneData.push_back({"Kerbside stop", BuildStage, place});
    script.copBustingPoliceCarData.push_back({"Patrol car", BuildPoliceCar, 0});
}

}  // namespace

void Register() {
    scenes::Register(CopBustingScript::kScene, BuildScene);
}

}  // namespace police_stage
