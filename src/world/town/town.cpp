/*
 * Makes a town in two stages. `MakeModel` runs the building steps on a temporary worksite, then
 * turns its builders into an immutable model of meshes, colliders, lamp pools and signs;
 * `AddModel` later stands that model in a scene as objects. One style table decides how each drawn
 * layer looks from afar, both for whole towns and for the small places that `AddCloseScenery`
 * draws straight from their builders. The sign namer and the abandon flag are shared by every
 * thread, and the namer must be set before a town is made.
 */
#include "world/town/town.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <map>
#include <set>

#include "engine/base/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/text/localisation.h"
#include "engine/text/world_text.h"
#include "world/signs/sign_post.h"
#include "world/town/worksite.h"

namespace town {

namespace {

// Nothing here sets it back to false, so giving up lasts for the rest of the process.
std::atomic<bool> workAbandoned{false};

constexpr float kEndless = std::numeric_limits<float>::infinity();

// A coarser layer that takes over from the detailed one at a distance. Buildings, for example,
// turn into silhouettes at 150 m and into the skyline at 480 m.
struct StandIn {
    float from;  ///< Metres.
    Layer layer;
};

struct LayerStyle {
    const char* name;
    float drawDistance;  ///< Metres.
    bool castsShadows;
    std::vector<StandIn> standIns = {};
};

const std::map<Layer, LayerStyle> kLayerStyles{
    {Layer::Land, {"Land", kEndless, false, {{150, Layer::FarLand}}}},
    {Layer::Water, {"Water", kEndless, false}},
    {Layer::Roads, {"Roads", 380, false}},
    {Layer::Kerbs, {"Kerbs", 170, false}},
    {Layer::Markings, {"Markings", 170, false}},
    {Layer::Buildings, {"Buildings", kEndless, true, {{150, Layer::Silhouettes}, {480, Layer::Skyline}}}},
    {Layer::Landmarks, {"Landmarks", 620, true}},
    {Layer::Lamps, {"Lamps", 150, true}},
    {Layer::Detail, {"Detail", 80, true}},
    {Layer::Winter, {"Winter", 90, true}},
    {Layer::Summer, {"Summer", 90, true}},
    {Layer::Plants,
     {"Plants",
      360,
      true,
      {{Scenery::kPlantLevels[0], Layer::MiddlePlants}, {Scenery::kPlantLevels[1], Layer::FarPlants}}}},
};

/// One square of one layer, ready to be drawn.
struct Piece {
    Layer layer;
    MeshPtr mesh;
    std::vector<MeshRenderer::DistanceLevel> levels;
};

}  // namespace

struct Model {
    std::vector<Piece> pieces;
    std::vector<MeshPtr> glows;
    std::vector<LampPools::Pool> pools;
    std::vector<PermanentSign> signs;
    std::vector<BuildingSite> frontages;
    std::vector<Lettering> letterings;
    CollisionMeshPtr street, solids;              ///< Shared by the colliders of every scene that shows the town.
    CollisionMeshPtr summerSolids, winterSolids;  ///< Null when the season has none.
};

namespace {

/// Keeps the water moving, and swaps parasols for snowmen when snow lies.
class LivingScenery : public Component {
public:
    // `LateUpdate` uses both without a check, so they must be set before the first frame, as
    // `AddScenery` does.
    Ref<Object> summer, winter;

    void LateUpdate() override {
        const bool snowy = Atmosphere::Current().snow > 0.5f;
        summer->SetActive(!snowy);
        winter->SetActive(snowy);
        // Wrapped at one tile, so the offset stays small however long the game runs. At 0.015
        // tiles a second, a round takes about 67 seconds.
        drift = Repeat(drift + clocks::DeltaTime() * kWaterDrift, 1);
        // The material is the shared one, so a single offset moves the water of every piece that
        // draws with it.
        props::SurfaceMaterials()[static_cast<int>(Surface::Water)]->SetTextureOffset("_MainTex", {0, -drift});
    }

private:
    static constexpr float kWaterDrift = 0.015f;  ///< Tiles a second.
    float drift = 0;
};

// Atomic because it may be set on one thread and read on the worker that makes a town.
std::atomic<SignNamer> signNamer = nullptr;

/// The frontages' signs wait until every frontage stands, for the namer chooses among them.
void SignFrontages(Worksite& work, std::string_view city) {
    // Read once into a local, so that the pointer tested is also the one called.
    if (const SignNamer namer = signNamer.load()) namer(city, work.network, work.scenery.frontages);
    for (const auto& [frontage, amend] : work.scenery.frontSigns) {
        // The waiting signs refer to frontages by position in the list. A namer may therefore fill
        // in entries but must not reorder or remove them.
        const BuildingSite& site = work.scenery.frontages.at(frontage);
        if (!site.sign.empty()) amend(site);
    }
    work.scenery.frontSigns.clear();
}

/// The words of a sign of a building's own, as large as its room lets them be.
void AddLettering(Object& parent, const Lettering& lettering) {
    constexpr int kPixels = 64;  // Of the type's size: more than a sign read from across the street shows.
    // Signs are lettered in English capitals, whatever the player reads: a Turkish player's sign keeps its plain I.
    const std::string words =
        text::Upper(localisation::TextIn(localisation::kEnglish, lettering.key), localisation::kEnglish);
    const TexturePtr picture = text::Picture(words, text::Font::Heavy, kPixels, lettering.ink);
    const Vec2 pixels(picture->Width(), picture->Height());
    // The tighter side decides, which keeps the letters' proportions. A picture of 300 by 64
    // pixels in a room of 4 by 1 m gets min(0.0133, 0.0156) and becomes 4 m wide and about 0.85 m
    // high.
    const float scale = std::min(lettering.room.x / pixels.x, lettering.room.y / pixels.y);
    MeshData quad = Mesh::Quad()->Data();
    for (Vertex& corner : quad.vertices) corner.position *= Vec3(pixels * scale, 0);
    Object& object = parent.AddChild(lettering.key, lettering.middle, EulerOf(LookRotation(lettering.into)));
    MeshRenderer& renderer =
        AddMesh(object, Mesh::Create(std::move(quad)), Material::Unlit(kWhite, picture, Blend::Alpha));
    renderer.castsShadows = false;
    renderer.drawDistance = lettering.drawDistance;
}

// The steps share one random stream and one set of claimed plots, so moving a step changes what
// the later ones draw and where they find room. The checks in between let an abandoned town stop
// without finishing the remaining steps.
void Construct(Worksite& work) {
    BuildStreets(work);
    StopIfAbandoned();
    // Comes after the streets, because the land asks the plots which places are surfaced.
    work.terrain.Draw(work.scenery, [&](Vec3 place) { return work.plots.IsSurfaced(place); });
    StopIfAbandoned();
    PaintMarkings(work);
    BuildRailway(work);
    BuildSites(work);
    StopIfAbandoned();
    BuildLandmarks(work);
    FurnishStreets(work);
    StopIfAbandoned();
    BuildFrontages(work);
    StopIfAbandoned();
    FillDistricts(work);
}

/// The town's drawn meshes never change and nothing reads them but the renderer, so they need no CPU copy once the
/// GPU holds them.
MeshPtr DrawnOnly(MeshPtr mesh) {
    mesh->DropCpuCopyOnUpload();
    return mesh;
}

// Turns each filled square of a styled layer into a mesh, together with the far meshes of the same
// square. Throws `Abandoned` between pieces when the work is given up.
std::vector<Piece> FinishPieces(Scenery& scenery) {
    std::vector<Piece> pieces;
    for (auto& [cell, builder] : scenery.cells) {
        const auto [layer, x, z] = cell;
        if (!kLayerStyles.contains(layer) || builder.VertexCount() == 0) continue;
        StopIfAbandoned();
        Piece& piece = pieces.emplace_back(layer, DrawnOnly(builder.Build()));
        for (const StandIn& standIn : kLayerStyles.at(layer).standIns) {
            piece.levels.push_back({standIn.from, DrawnOnly(scenery.cells[{standIn.layer, x, z}].Build())});
        }
    }
    return pieces;
}

void AddScenery(Object& root, const Model& model) {
    Object& scenery = root.AddChild("Scenery");
    Object& summer = scenery.AddChild("Summer");
    Object& winter = scenery.AddChild("Winter").SetActive(false);
    // Sits on the parent of both seasons, so that it keeps running while either of them is
    // inactive and can switch it on again.
    LivingScenery& living = scenery.Add<LivingScenery>();
    living.summer = summer;
    living.winter = winter;
    // What stands only in one season is solid only then.
    if (model.summerSolids) summer.AddChild("Solids").Add<MeshCollider>(model.summerSolids);
    if (model.winterSolids) winter.AddChild("Solids").Add<MeshCollider>(model.winterSolids);
    for (const Piece& piece : model.pieces) {
        const LayerStyle& style = kLayerStyles.at(piece.layer);
        // Seasonal pieces hang under their season's object and so appear and vanish with it.
        Object& parent = piece.layer == Layer::Winter ? winter : piece.layer == Layer::Summer ? summer : scenery;
        MeshRenderer& renderer = AddMesh(parent.AddChild(style.name), piece.mesh, props::SurfaceMaterials());
        renderer.levels = piece.levels;
        renderer.drawDistance = style.drawDistance;
        renderer.castsShadows = style.castsShadows;
    }
}

/// The street lamps' pools and glows, which show only at night.
void AddNightLights(Object& root, std::vector<LampPools::Pool> pools, const std::vector<MeshPtr>& glows) {
    Object& lights = root.AddChild("Lights");
    lights.Add<LampPools>().pools = std::move(pools);
    const MaterialPtr halo = Material::Billboard();
    halo->nightOnly = true;
    for (const MeshPtr& glow : glows) {
        MeshRenderer& renderer = AddMesh(lights.AddChild("Glow"), glow, halo);
        renderer.drawDistance = 400;
        renderer.castsShadows = false;
    }
}

/// Gives back to the system the pages that the finished worksite freed: the heap of the thread that made the town
/// otherwise keeps them long after.
void ReleaseWorksite() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void StopIfAbandoned() {
    // Relaxed order is enough, since the flag announces no other data; a thread that sees it a
    // little late merely stops at a later check.
    if (workAbandoned.load(std::memory_order_relaxed)) throw Abandoned();
}

void AbandonWork() {
    workAbandoned = true;
}

void SetSignNamer(SignNamer namer) {
    signNamer = namer;
}

std::shared_ptr<const Model> MakeModel(const RoadNetwork& network, const Json& land, std::string_view city) {
    auto model = std::make_shared<Model>();
    {
        // The worksite lives in a block of its own, so that its memory is already freed when
        // `ReleaseWorksite` asks the heap to return pages.
        Worksite work(network, land);
        Construct(work);
        // Runs before the meshes are built, so that whatever the amendments add to the scenery is
        // still included, and before the frontages are moved into the model.
        SignFrontages(work, city);
        model->pieces = FinishPieces(work.scenery);
        for (auto& [cell, glow] : work.scenery.glows) model->glows.push_back(DrawnOnly(Mesh::Create(std::move(glow))));
        model->pools = std::move(work.scenery.pools);
        // Copied, for the worksite holds its signs as const; the lists around it are moved.
        model->signs = work.signs;
        model->frontages = std::move(work.scenery.frontages);
        model->letterings = std::move(work.scenery.letterings);
        model->street = CollisionMesh::From(work.scenery.street.Build()->Data());
        model->solids = CollisionMesh::From(work.scenery.solids.Build()->Data());
        for (auto [builder, mesh] : {std::pair{&work.scenery.summerSolids, &model->summerSolids},
                                     std::pair{&work.scenery.winterSolids, &model->winterSolids}}) {
            // A season without solids leaves its pointer null, which `AddScenery` tests before it
            // adds a collider.
            if (builder->VertexCount() > 0) *mesh = CollisionMesh::From(builder->Build()->Data());
        }
    }
    ReleaseWorksite();
    return model;
}

const std::vector<BuildingSite>& Frontages(const Model& model) {
    return model.frontages;
}

std::vector<std::string> SignFaces(const Model& model) {
    // The set drops repeats and sorts: posts with {b, a} and {a, c} give a, b, c.
    std::set<std::string> faces;
    for (const PermanentSign& sign : model.signs) faces.insert(sign.faces.begin(), sign.faces.end());
    return {faces.begin(), faces.end()};
}

void PrepareFaces(std::vector<std::string> faces) {
    if (faces.empty()) return;
    signs::PrepareFace(faces.back());
    faces.pop_back();
    // Each call loads the last face and posts the rest, so three faces take three turns, and a
    // fourth call finds the list empty and ends the chain.
    frame::Post([faces = std::move(faces)] { PrepareFaces(faces); });
}

void AddModel(Object& root, const Model& model) {
    AddScenery(root, model);
    AddNightLights(root, model.pools, model.glows);

    Object& posts = root.AddChild("Signs");
    for (const PermanentSign& sign : model.signs) signs::AddPost(posts, sign.foot, sign.faces);
    Object& lettering = root.AddChild("Shop Signs");
    for (const Lettering& words : model.letterings) AddLettering(lettering, words);

    Object& street = root.AddChild("Street");
    street.tag = "Street";
    street.Add<MeshCollider>(model.street);
    root.AddChild("Solids").Add<MeshCollider>(model.solids);
}

// Uses the scenery up: its pools and glows are moved out, so it can be drawn this way only once.
void AddCloseScenery(Object& parent, Scenery& scenery) {
    for (auto& [cell, builder] : scenery.cells) {
        const Layer layer = std::get<0>(cell);
        const auto style = kLayerStyles.find(layer);
        if (style == kLayerStyles.end() || layer == Layer::Winter || builder.VertexCount() == 0) continue;
        MeshRenderer& renderer =
            AddMesh(parent.AddChild(style->second.name), builder.Build(), props::SurfaceMaterials());
        renderer.drawDistance = style->second.drawDistance;
        renderer.castsShadows = style->second.castsShadows;
    }
    // Pools are lit where they stand in the world.
    std::vector<LampPools::Pool> pools = std::move(scenery.pools);
    // The builders placed the pools relative to the parent. Adding its position alone is right
    // only because the parent is not turned.
    for (LampPools::Pool& pool : pools) pool.position += parent.Position();
    std::vector<MeshPtr> glows;
    for (auto& [cell, glow] : scenery.glows) glows.push_back(Mesh::Create(std::move(glow)));
    AddNightLights(parent, std::move(pools), glows);
}

}  // namespace town
