/*
 * Builds the roadside scene of a police stop from a table of stagings. The scene itself holds the
 * controlling script, its sound sources and an empty spawn point for each staging; the script
 * receives builder functions for the stages and the police car, so those are built only when a
 * builder is called. A stage collects its street, shops and furniture in one scenery object, turns
 * that into props, and records the car spots and the camera in its prefab data. One seeded random
 * source runs through shops and then furniture, so changing the order of those calls changes the
 * street.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/level_results.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/level/session/police/register.h"
#include "world/cars/car_model.h"
#include "world/cars/fleet.h"
#include "world/figures/figure.h"
#include "world/roads/road_network.h"
#include "world/town/buildings/buildings.h"
#include "world/town/town.h"

namespace {

using props::Furniture;
using props::Plant;
using props::Surface;
using town::Layer;

/// Far beyond the town's edge, where nothing of a level reaches.
constexpr Vec3 kStageGround{4200, 0, 5200};
constexpr float kStageSpacing = 400;  ///< Metres between the stages, so that each camera sees only its own.

constexpr float kRoadHalfWidth = 6;  ///< Metres, like everything of the stage's street.
constexpr float kRoadLength = 140;
constexpr float kKerb = RoadNetwork::kKerbHeight;
constexpr float kPavementWidth = 4.2f;
// The pavement ends and the shop fronts begin here, 6 + 4.2 = 10.2 metres from the middle of the
// road.
constexpr float kShopLine = kRoadHalfWidth + kPavementWidth;
constexpr float kGroundSize = 700;
constexpr float kAsphaltTile = 9;
constexpr float kPavingTile = 4.4f;
constexpr float kFlashPeriod = 0.5f;  ///< Seconds for one red and one blue flash.

constexpr Color kLawn = Color::Hex(0x7cc44c);
constexpr Color kPaving = Color::Hex(0xe6ddcf);
constexpr Color kKerbStone = Color::Hex(0xdedbd4);
constexpr Color kWhitePaint = Color::Hex(0xf4f4f0);
constexpr Color kPoliceRed = Color::Hex(0xff2a36);
constexpr Color kPoliceBlue = Color::Hex(0x2f6bff);

/// Where the cars of one staging stand, in the stage's own space: the road runs along X, the shops line +Z.
struct Staging {
    const char* name;
    // Fixed for each staging, so that its shops and trees come out the same each time the stage is
    // built.
    std::uint64_t seed;
    Pose carSpot;
    std::vector<Pose> policeSlots;
    Vec3 camera, lookAt;
    std::vector<Pose> officers;  ///< Standing about the stopped car.
};

// A spot on the ground with a turn in degrees. The road runs along X, so a yaw of 90 stands in
// line with it and 82 leaves a car 8 degrees askew.
Pose At(float x, float z, float yaw) {
    return {{x, 0, z}, Euler(0, yaw, 0)};
}

const Staging kStagings[] = {
    {"Pulled over",
     11,
     At(0, -2.6f, 90),
     {At(-6.4f, -2.0f, 62), At(6.3f, -0.9f, 232)},
     {-2.6f, 2.4f, -9.9f},
     {-0.2f, 0.5f, -1.7f},
     {At(-2.9f, -4.5f, 35), At(4.4f, -3.9f, 300)}},
    {"Boxed in",
     23,
     At(0, -2.8f, 82),
     {At(-6.6f, -3.0f, 95), At(7.4f, 0.2f, 238), At(1.2f, 3.0f, 268)},
     {4.6f, 1.7f, -9.4f},
     {0.4f, 0.7f, -0.8f},
     {At(-2.3f, -4.6f, 25), At(4.9f, -2.9f, 285)}},
};

void LayStreet(town::Scenery& scenery) {
    MeshBuilder& ground = scenery.At(Layer::Land, Vec3(0));
    props::Use(ground, Surface::Ground, kLawn, 14);
    // The lawn lies 2 cm under the road, so that the two surfaces don't flicker through each other
    // where they overlap.
    ground.Ground({0, -0.02f, 0}, Vec2(kGroundSize));

    MeshBuilder& road = scenery.At(Layer::Roads, Vec3(0));
    props::Use(road, Surface::Asphalt, kWhite, kAsphaltTile);
    road.Ground(Vec3(0), {kRoadLength, kRoadHalfWidth * 2});

    for (const float side : {-1.f, 1.f}) {
        props::Use(road, Surface::Paving, kPaving, kPavingTile);
        // The strip is placed by its centre: 6 + 2.1 = 8.1 metres out, it covers the range from 6
        // to 10.2 on each side.
        road.Ground({0, kKerb, side * (kRoadHalfWidth + kPavementWidth / 2)}, {kRoadLength, kPavementWidth});
        MeshBuilder& kerbs = scenery.At(Layer::Kerbs, Vec3(0));
        props::Use(kerbs, Surface::Plain, kKerbStone);
        // The stone spans 5.995 to 6.345 metres and stands 5 mm above the paving, so it overlaps
        // both neighbours slightly and hides the seam between them.
        props::Pillar(kerbs, {0, 0, side * (kRoadHalfWidth + 0.17f)}, {kRoadLength, kKerb + 0.005f, 0.35f});
    }

    MeshBuilder& paint = scenery.At(Layer::Markings, Vec3(0));
    props::Use(paint, Surface::RoadPaint, kWhitePaint);
    // Dashes of 4.5 metres every 9 metres leave gaps as long as the dashes. The paint lies 1 cm
    // above the asphalt to stay visible.
    for (float x = -kRoadLength / 2; x < kRoadLength / 2; x += 9) paint.Ground({x, 0.01f, 0}, {4.5f, 0.15f});
    for (const float side : {-1.f, 1.f}) paint.Ground({0, 0.01f, side * (kRoadHalfWidth - 0.5f)}, {kRoadLength, 0.15f});
}

void FurnishStreet(town::Scenery& scenery, Random& random) {
    const float kerbside = kRoadHalfWidth + 0.8f;
    // The steps run -60, -42, -24, -6, 12, 30, 48. On the far side a lamp stands at each step and
    // a tree 9 metres on; the near side swaps the two, and its steps -6 and 12 are skipped.
    for (float x = -60; x <= 60; x += 18) {
        // The far pavement faces the camera; the near one shows only at the edges of the view.
        scenery.Add(Furniture::StreetLamp, {{x, kKerb, kerbside}, {0, 0, 1}});
        scenery.Add(Plant::StreetTree, {x + 9, kKerb, kerbside + 0.6f}, random.Value());
        // The cameras stand on the near pavement round the middle of the street.
        if (std::abs(x) < 20) continue;
        scenery.Add(Furniture::StreetLamp, {{x + 9, kKerb, -kerbside}, {0, 0, -1}});
        scenery.Add(Plant::StreetTree, {x, kKerb, -kerbside - 0.8f}, random.Value());
    }
    scenery.Add(Furniture::Bench, {{-4, kKerb, kShopLine - 1.2f}, {0, 0, 1}});
    scenery.Add(Furniture::Bin, {{3.5f, kKerb, kShopLine - 1}, {0, 0, 1}});
    scenery.Add(Furniture::Hydrant, {{12, kKerb, kerbside}, {0, 0, 1}});
    scenery.Add(Furniture::Mailbox, {{-13, kKerb, kShopLine - 1}, {0, 0, 1}});
    for (const float x : {-12.f, -11.f, 11.5f, 12.5f}) scenery.Add(Furniture::Cone, {{x, 0, -4.6f}, {1, 0, 0}});
    scenery.Add(Furniture::Barricade, {{-15, 0, -2.5f}, {1, 0, 0}});

    // Beyond the street: a grove on either hand and behind the camera, so that no view ends at the world's edge.
    std::array groves{Plant::Oak, Plant::Lime, Plant::Pine, Plant::Cypress, Plant::Maple};
    // This is the number of tries, not of trees: a spot that falls near the street is dropped
    // without a replacement.
    for (int i = 0; i < 160; ++i) {
        const float x = random.Range(-220.f, 220.f), z = random.Range(-200.f, 240.f);
        // The box reaches from -32.2 to 34.2 across the street. The house plots end at 25.2 on the
        // far side and 27.2 on the near one, so no tree grows inside them.
        const bool nearStreet = z > -kShopLine - 22 && z < kShopLine + 24 && std::abs(x) < kRoadLength / 2 + 6;
        if (nearStreet) continue;
        scenery.Add(random.Pick(groves), {x, 0, z}, random.Value(), random.Range(1.f, 1.5f));
    }
}

void LineWithShops(town::Scenery& scenery, Random& random) {
    // Houses stand wall to wall, each starting where the last one ended. Only the start is tested,
    // so the last may reach past the end of the road but leaves no gap before it.
    for (float x = -kRoadLength / 2; x < kRoadLength / 2;) {
        const float width = random.Range(10.f, 18.f);
        const town::Parcel parcel{.width = width, .depth = 15, .prominence = random.Range(0.f, 0.4f)};
        town::Stage front(scenery, {{x + width / 2, kKerb, kShopLine}, {0, 0, 1}}, Layer::Buildings);
        town::BuildShopHouse(front, parcel, random);
        x += width;
    }
    // Across the road, behind the camera's trees: a lower row that shows in the corner of a wide screen.
    for (float x = -kRoadLength / 2; x < kRoadLength / 2;) {
        const float width = random.Range(12.f, 20.f);
        const town::Parcel parcel{.width = width, .depth = 14};
        town::Stage front(scenery, {{x + width / 2, kKerb, -kShopLine - 3}, {0, 0, -1}}, Layer::Buildings);
        town::BuildShopHouse(front, parcel, random);
        x += width;
    }
}

void BuildStage(Object& root, const Staging& staging) {
    CopBustingPrefabData& data = root.Add<CopBustingPrefabData>();

    Object& props = root.AddChild("Props");
    data.parentGO = props;
    town::Scenery scenery;
    Random random(staging.seed);
    LayStreet(scenery);
    LineWithShops(scenery, random);
    FurnishStreet(scenery, random);
    // Has to follow the three calls above, which only collect into the scenery; what is added to
    // it later would not be part of this step.
    town::AddCloseScenery(props, scenery);
    Object& ground = props.AddChild("Ground");
    ground.tag = "Street";
    // The box is 2 metres thick and centred 1 metre down, so its top face lies at height 0, level
    // with the road.
    ground.Add<BoxCollider>(Vec3(kGroundSize, 2, kGroundSize), Vec3(0, -1, 0));

    // The stage is built in place, so every pose here is in its own space.
    const auto place = [](Object& object, const Pose& pose) -> Object& {
        return object.SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
    };
    data.playerCarParentTransform = place(root.AddChild("Car spot"), staging.carSpot);
    Object& slots = root.AddChild("Police slots");
    for (const Pose& slot : staging.policeSlots)
        data.policeCarTransforms.push_back(place(slots.AddChild("Slot"), slot));

    for (const Pose& pose : staging.officers) {
        // The officers are set to stand where the staging puts them.
        BuildFigure(place(props.AddChild("Officer"), pose), FigureLook::PoliceOfficer()).walks = false;
    }

    Object& view = root.AddChild("Camera", staging.camera);
    view.SetLocalRotation(LookRotation(staging.lookAt - staging.camera));
    Camera& camera = view.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farPlane = 600;
    // The camera draws the police stop's layer alone, so anything of the stage left off that layer
    // would not show.
    camera.layerMask = LayerMask(VNLGameConstants::LAYERNAME_CopBusting);
    data.cameraGO = view;

    // Set last, when everything above already hangs under the root. A stage is built through its
    // own builder, after BuildScene has set the layer on the rest, so it must do this for itself.
    root.SetLayer(LayerNamed(VNLGameConstants::LAYERNAME_CopBusting), true);
}

/// A glow over one half of the roof bar that flashes in turn with the other half.
Object& AddBeacon(Object& bar, const char* name, float x, Color color, float phase) {
    Object& beacon = bar.AddChild(name, {x, 0.09f, 0});
    AddHalo(beacon, Vec3(0), 0.9f, color);
    std::vector<Ref<MeshRenderer>> glows{beacon.Get<MeshRenderer>()};
    beacon.Add<Animator>().AddState("flashing", kFlashPeriod).Loop().Sample([glows, phase](float seconds) {
        // With a period of 0.5 each half is lit for 0.25 seconds. At 0.1 seconds the red one,
        // phase 0, gives 0.1 and is lit; the blue one, phase 0.25, gives 0.35 and is dark.
        const bool lit = Repeat(seconds + phase, kFlashPeriod) < kFlashPeriod / 2;
        for (const Ref<MeshRenderer>& glow : glows) {
            // The animation keeps running on its own, so a glow that is missing or gone is passed
            // over.
            if (glow) glow->SetEnabled(lit);
        }
    });
    return beacon;
}

void BuildPoliceCar(Object& root) {
    const CarModel model = BuildCarModel(root, fleet::ForRole("police"));
    // A police car stands still with its lamps on.
    for (const Ref<Object>& lamps : {model.headLights, model.tailLights}) {
        if (lamps) lamps->SetActive(true);
    }
    CopBustingCopCarLightTurnOnOffManager& lights = root.Add<CopBustingCopCarLightTurnOnOffManager>();
    // A model without an anchor for its roof bar carries the beacons and the light at its root
    // instead.
    Object& bar = model.policeLightAnchor ? *model.policeLightAnchor : root;
    lights.sirenGO = {AddBeacon(bar, "Siren red", -0.32f, kPoliceRed, 0),
                      AddBeacon(bar, "Siren blue", 0.32f, kPoliceBlue, kFlashPeriod / 2)};
    // One point light goes with both beacons. The flashing above switches the halos alone; this
    // light is handed to the manager as a separate object.
    Object& pool = bar.AddChild("Light", {0, 0.4f, 0});
    Light& light = pool.Add<Light>();
    light.kind = Light::Kind::Point;
    light.color = kPoliceBlue;
    light.intensity = 1.6f;
    light.range = 9;
    light.castsShadows = false;
    lights.lightGO = pool;
}

AudioSource& AddSource(Object& parent, const char* name) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    // Zero makes the sound play without a position, equally loud wherever the camera stands.
    source.spatialBlend = 0;
    return source;
}

void BuildScene(Object& root) {
    Object& holder = root.AddChild("CopBusting");
    CopBustingScript& police = holder.Add<CopBustingScript>();
    police.policeSirenLowToHighAudioSource = AddSource(holder, "Siren rising");
    police.policeSirenAudioSource = AddSource(holder, "Siren");
    police.policeRadioAudioSource = AddSource(holder, "Radio");

    Object& stages = root.AddChild("Stages", kStageGround);
    float x = 0;
    for (const Staging& staging : kStagings) {
        Object& spawn = stages.AddChild(staging.name, {x, 0, 0});
        // The builder keeps a reference to its staging and may run long after this function
        // returns. That holds only because kStagings lives as long as the program; a local table
        // would leave the reference dangling.
        police.copBustingSceneData.push_back(
            {staging.name, [&staging](Object& stage) { BuildStage(stage, staging); }, spawn});
        // The first stage stands at 0 and the second at 400, both measured from kStageGround.
        x += kStageSpacing;
    }
    police.copBustingPoliceCarData.push_back({"Police saloon", BuildPoliceCar, 0});
    root.SetLayer(LayerNamed(VNLGameConstants::LAYERNAME_CopBusting), true);
}

}  // namespace

// Must run before the scene is loaded by name, since this is where the name gets its builder.
void RegisterPoliceStop() {
    scenes::Register(CopBustingScript::kScene, BuildScene);
}
