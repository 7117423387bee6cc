/*
 * Builds the seasonal dressing of the town as two named scenes and sets up the components that
 * choose between them. Summer hangs balloons over junctions. Winter lists spots along the
 * footways, and WinterScenery merges snowmen into one batch on those that lie outside the level's
 * clear places. AddSeasons gives the changer the scene names, which RegisterSeasonScenery must
 * have registered before the changer loads one, and gives the texture changer the ground and
 * leaves in a plain and a frosted version.
 */
#include "game/weather/seasons/season_scenery.h"

#include "engine/base/random.h"
#include "engine/render/static_batch.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/weather/level_link.h"
#include "game/weather/seasons/seasons_texture_changer.h"
#include "world/props/surfaces.h"
#include "world/town/city.h"

namespace {

constexpr char kSummerScene[] = "SummerScenery";
constexpr char kWinterScene[] = "WinterScenery";

MeshPtr Balloon(Color stripe) {
    const MeshBuilder::Outline envelope{{1.2f, 0},  {4.6f, 4.5f},  {7.4f, 9}, {8, 12.5f},
                                        {6.6f, 16}, {3.6f, 18.2f}, {0, 19}};
    MeshBuilder mesh;
    mesh.Lathe(envelope, 16);
    // Runs before the basket and its ropes are added, so they get neither stripes nor glow.
    mesh.Modify(0, [&](Vertex& vertex) {
        // Of the steps 0 to 16, those leaving 0 or 1 when divided by 4 take the stripe: 0, 1, 4, 5
        // and so on. Step 16 leaves 0 like step 0, so the colours meet at the seam.
        if (RoundToInt(vertex.uv.x * 16) % 4 < 2) vertex.color = stripe;
        vertex.glow = 0.8f * (1 - vertex.uv.y);
    });
    mesh.color = Color::Hex(0x7a5230);
    mesh.Box({0, -2.4f, 0}, {1.6f, 1.3f, 1.6f});
    mesh.Mirrored([&] { props::Strut(mesh, {0.7f, -1.8f, 0}, {1.2f, 0, 0}, 0.08f); });
    return mesh.Build();
}

void BuildSummer(Object& root) {
    constexpr int kBalloons = 9;
    // The lessons' streets place them only while the scene is built: held for the scene's life, the lessons' town
    // would stay beside a city that other scenes show.
    const City::Handle town = City::Acquire(VNLGameConstants::cityNameLA);
    const std::vector<Junction>& junctions = town->Roads().junctions;
    const MaterialPtr cloth = Material::Lit();
    // The fixed seed picks the same junctions each time, as long as the town's list of junctions
    // is unchanged.
    Random random(21);
    for (int i = 0; i < kBalloons; ++i) {
        // The first balloon hangs 70 above its junction and the ninth 70 + 6 * 8 = 118.
        const Vec3 place = random.Pick(junctions).position + Vec3(35, 70 + 6 * i, 25);
        AddMesh(root.AddChild("Balloon", place), Balloon(Color::Hsv(float(i) / kBalloons, 0.85f, 0.95f)), cloth)
            .castsShadows = false;
    }
}

/// Snowmen stand at the back of the pavements and watch the road.
void BuildWinter(Object& root) {
    constexpr float kSpacing = 130;  ///< Metres.
    WinterScenery& scenery = root.AddChild("Snowmen").Add<WinterScenery>();
    const City::Handle town = City::Acquire(VNLGameConstants::cityNameLA);
    for (const Footway& footway : town->Roads().footways) {
        // Spots fall at 32.5, 162.5, 292.5 metres and so on. A footway of 200 metres gets two, and
        // one of 32.5 or less gets none.
        for (float along = kSpacing / 4; along < footway.path.Length(); along += kSpacing) {
            const PathPose pose = footway.path.PoseAt(along);
            const Vec3 right = glm::cross(kUp, pose.forward);
            Mat4 placement = glm::mat4_cast(LookRotation(-right));
            // The last column of the matrix is its translation, and Place reads the position back
            // from there. The snowman stands 1.2 to the right of the path, while the rotation
            // above turns it to look left across it.
            placement[3] = Vec4(pose.position + right * 1.2f, 1);
            scenery.spots.push_back(placement);
        }
    }
}

/// The winter picture is the summer one under frost.
SeasonsMaterialAsset Frosted(props::Surface surface) {
    const MaterialPtr material = props::SurfaceMaterials().at(static_cast<int>(surface));
    const TexturePtr summer = material->GetTexture("_MainTex");
    // Without a main texture there is nothing to frost, and both season textures stay null.
    if (!summer) return {material};
    // Each texel goes 55% of the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64.
    return {material, summer,
            Texture::Generate(128, 128, [&](Vec2 uv) { return Lerp(summer->Sample(uv), kWhite, 0.55f); })};
}

}  // namespace

void WinterScenery::OnStart() {
    snowman = Snowman();
    Place();
    // A level loaded after the scenery brings its own places to keep clear.
    scenes::loaded.Bind(*this, [this](const std::string&, scenes::Mode) { Place(); });
}

// Rebuilds everything from `spots`, so it may run any number of times. Spots added after OnStart
// show up only at the next call.
void WinterScenery::Place() {
    constexpr float kReach = 0.6f;  ///< Metres from a snowman's middle to its widest point.
    // The old batch goes before the new one is made; otherwise each loaded scene would add another
    // set of snowmen.
    if (batch) DestroyNow(*batch);
    batch = Self().AddChild("Batch");
    const std::vector<WeatherTown::ClearPlace> cleared = WeatherTown::keptClear();
    const MaterialPtr material = Material::Lit();
    StaticBatch merged;
    standing.clear();
    for (const Mat4& spot : spots) {
        const Vec3 position(spot[3]);
        const auto covers = [&](const WeatherTown::ClearPlace& area) {
            // A place of radius 5 turns away spots nearer than 5.6. One such place is enough to
            // drop a spot, and with no places every spot is used.
            return glm::distance(position, area.position) < area.radius + kReach;
        };
        if (std::ranges::any_of(cleared, covers)) continue;
        merged.Add(snowman, {material}, spot);
        standing.push_back(position);
    }
    for (MeshRenderer* renderer : merged.Build(*batch)) renderer->drawDistance = 110;
}

// A colour applies to the shapes added after it, so the order matters: scarf, then nose, then the
// dark hat, eyes and arms. Mirrored supplies the second eye and arm.
MeshData Snowman() {
    MeshBuilder mesh;
    mesh.Sphere({0, 0.38f, 0}, Vec3(0.48f), 8, 5);
    mesh.Sphere({0, 1.0f, 0}, Vec3(0.34f), 8, 5);
    mesh.Sphere({0, 1.48f, 0}, Vec3(0.24f), 8, 5);
    mesh.color = Color::Hex(0xd8342c);
    mesh.Cylinder({0, 1.22f, 0}, {0, 1.34f, 0}, 0.27f, 0.23f, 8, false);
    mesh.color = Color::Hex(0xf58220);
    mesh.Cylinder({0, 1.48f, 0.2f}, {0, 1.46f, 0.48f}, 0.05f, 0, 5, false);
    mesh.color = Color::Hex(0x20222a);
    mesh.Cylinder({0, 1.66f, 0}, {0, 1.95f, 0}, 0.17f, 0.18f, 8);
    mesh.Mirrored([&] {
        mesh.Box({0.08f, 1.55f, 0.21f}, Vec3(0.05f));
        props::Strut(mesh, {0.28f, 1.05f, 0}, {0.75f, 1.35f, 0}, 0.02f);
    });
    return mesh.Data();
}

void RegisterSeasonScenery() {
    scenes::Register(kSummerScene, BuildSummer);
    scenes::Register(kWinterScene, BuildWinter);
}

SeasonsChanger& AddSeasons(Object& object, SeasonsChanger::Season season, SeasonsScenery scenery) {
    // Made once, while the shared materials still wear their summer textures.
    static const std::vector materials{Frosted(props::Surface::Ground), Frosted(props::Surface::Leaves)};
    // Later scenes get this same list. Building it again while the materials wear frost would take
    // the winter picture for the summer one and whiten it twice.
    object.Add<SeasonsTextureChanger>().materialAssets = materials;

    auto& changer = object.Add<SeasonsChanger>();
    // The season and the scene names must be set before the changer's OnCreate, which reads them
    // to decide what to load.
    changer._activeSeason = season;
    if (scenery == SeasonsScenery::Town) {
        changer.SummerSceneName = kSummerScene;
        changer.WinterSceneName = kWinterScene;
    }
    return changer;
}
