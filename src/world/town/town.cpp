#include "world/town/town.h"

#include <map>

#include "engine/base/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "world/roads/city_file.h"
#include "world/signs/sign_post.h"
#include "world/town/worksite.h"

namespace town {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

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
    {Layer::Plants, {"Plants", 360, true, {{50, Layer::MiddlePlants}, {150, Layer::FarPlants}}}},
};

/// One square of one layer, ready to be drawn.
struct Piece {
    Layer layer;
    MeshPtr mesh;
    std::vector<MeshRenderer::DistanceLevel> levels;
};

/// A finished town, shared by every scene that shows it.
struct Model {
    std::vector<Piece> pieces;
    std::vector<MeshPtr> glows;
    std::vector<LampPools::Pool> pools;
    std::vector<PermanentSign> signs;
    MeshPtr street, solids;
};

/// Keeps the water moving, and swaps parasols for snowmen when snow lies.
class LivingScenery : public Component {
public:
    Ref<Object> summer, winter;

    void LateUpdate() override {
        const bool snowy = Atmosphere::Current().snow > 0.5f;
        summer->SetActive(!snowy);
        winter->SetActive(snowy);
        drift = Repeat(drift + clocks::DeltaTime() * kWaterDrift, 1);
        props::SurfaceMaterials()[static_cast<int>(Surface::Water)]->SetTextureOffset("_MainTex", {0, -drift});
    }

private:
    static constexpr float kWaterDrift = 0.015f;  ///< Tiles a second.
    float drift = 0;
};

void Construct(Worksite& work) {
    BuildStreets(work);
    work.terrain.Draw(work.scenery, [&](Vec3 place) { return work.plots.IsSurfaced(place); });
    PaintMarkings(work);
    BuildRailway(work);
    BuildSites(work);
    BuildLandmarks(work);
    FurnishStreets(work);
    BuildFrontages(work);
    FillDistricts(work);
}

std::vector<Piece> FinishPieces(Scenery& scenery) {
    std::vector<Piece> pieces;
    for (auto& [cell, builder] : scenery.cells) {
        const auto [layer, x, z] = cell;
        if (!kLayerStyles.contains(layer) || builder.VertexCount() == 0) continue;
        Piece& piece = pieces.emplace_back(layer, builder.Build());
        for (const StandIn& standIn : kLayerStyles.at(layer).standIns) {
            piece.levels.push_back({standIn.from, scenery.cells[{standIn.layer, x, z}].Build()});
        }
    }
    return pieces;
}

Model MakeModel(const std::string& city) {
    Worksite work(RoadNetwork::Load(city), city_file::Open(city)["land"]);
    Construct(work);

    Model model;
    model.pieces = FinishPieces(work.scenery);
    for (auto& [cell, glow] : work.scenery.glows) model.glows.push_back(Mesh::Create(std::move(glow)));
    model.pools = std::move(work.scenery.pools);
    model.signs = work.signs;
    model.street = work.scenery.street.Build();
    model.solids = work.scenery.solids.Build();
    return model;
}

const Model& ModelOf(const std::string& city) {
    static std::map<std::string, Model> models;
    const auto found = models.find(city);
    return found != models.end() ? found->second : models[city] = MakeModel(city);
}

void AddScenery(Object& root, const Model& model) {
    Object& scenery = root.AddChild("Scenery");
    Object& summer = scenery.AddChild("Summer");
    Object& winter = scenery.AddChild("Winter").SetActive(false);
    LivingScenery& living = scenery.Add<LivingScenery>();
    living.summer = summer;
    living.winter = winter;
    for (const Piece& piece : model.pieces) {
        const LayerStyle& style = kLayerStyles.at(piece.layer);
        Object& parent = piece.layer == Layer::Winter ? winter : piece.layer == Layer::Summer ? summer : scenery;
        MeshRenderer& renderer = AddMesh(parent.AddChild(style.name), piece.mesh, props::SurfaceMaterials());
        renderer.levels = piece.levels;
        renderer.drawDistance = style.drawDistance;
        renderer.castsShadows = style.castsShadows;
    }
}

void AddNightLights(Object& root, const Model& model) {
    Object& lights = root.AddChild("Lights");
    lights.Add<LampPools>().pools = model.pools;
    const MaterialPtr halo = Material::Billboard();
    halo->nightOnly = true;
    for (const MeshPtr& glow : model.glows) {
        MeshRenderer& renderer = AddMesh(lights.AddChild("Glow"), glow, halo);
        renderer.drawDistance = 400;
        renderer.castsShadows = false;
    }
}

}  // namespace

void AddTown(Object& root, const std::string& city) {
    const Model& model = ModelOf(city);
    AddScenery(root, model);
    AddNightLights(root, model);

    Object& posts = root.AddChild("Signs");
    for (const PermanentSign& sign : model.signs) signs::AddPost(posts, sign.foot, sign.faces);

    Object& street = root.AddChild("Street");
    street.tag = "Street";
    street.Add<MeshCollider>(model.street);
    root.AddChild("Solids").Add<MeshCollider>(model.solids);
}

}  // namespace town
