#include "world/town/town.h"

#include <map>

#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "world/roads/city_file.h"
#include "world/signs/sign_post.h"
#include "world/town/streets/permanent_signs.h"
#include "world/town/worksite.h"

namespace town {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kPlantsMiddleFrom = 45, kPlantsFarFrom = 150;  // Metres.

struct LayerStyle {
    const char* name;
    float drawDistance;  ///< Metres.
    bool castsShadows;
};

/// In the order of `Layer`.
constexpr LayerStyle kLayerStyles[] = {
    {"Ground", kEndless, false}, {"Kerbs", 220, false}, {"Markings", 170, false}, {"Structure", 900, true},
    {"Lamps", 150, true},        {"Detail", 75, true},  {"Winter", 90, true},     {"Plants", 480, true},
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

/// Shows its object only while there is snow.
class WinterOnly : public Component {
public:
    Ref<Object> scenery;

    void LateUpdate() override { scenery->SetActive(Atmosphere::Current().snow > 0.5f); }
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
        if (layer > Layer::PlantsNear || builder.VertexCount() == 0) continue;
        Piece& piece = pieces.emplace_back(layer, builder.Build());
        if (layer != Layer::PlantsNear) continue;
        piece.levels = {{kPlantsMiddleFrom, scenery.cells.at({Layer::PlantsMiddle, x, z}).Build()},
                        {kPlantsFarFrom, scenery.cells.at({Layer::PlantsFar, x, z}).Build()}};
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
    model.signs = PlanPermanentSigns(work.network);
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
    Object& winter = scenery.AddChild("Winter").SetActive(false);
    scenery.Add<WinterOnly>().scenery = winter;
    for (const Piece& piece : model.pieces) {
        const LayerStyle& style = kLayerStyles[static_cast<int>(piece.layer)];
        Object& object = (piece.layer == Layer::Winter ? winter : scenery).AddChild(style.name);
        MeshRenderer& renderer = AddMesh(object, piece.mesh, props::SurfaceMaterials());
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
